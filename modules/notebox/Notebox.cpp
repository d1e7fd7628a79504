// The message box module: the system message box for texts in code page 1251.

#include "Cp1251.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"

namespace {

QString decoded(const char *text)
{
    return common::fromCp1251(text ? QByteArrayView(text) : QByteArrayView());
}

} // namespace

extern "C" std::int32_t MessageBoxQX(WindowHandle owner, const char *text, const char *caption, std::uint32_t style)
{
    return platform::showMessageBox({owner, decoded(text), decoded(caption), style});
}
