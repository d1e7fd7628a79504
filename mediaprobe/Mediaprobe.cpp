// The exported entry point of the disk locator.

#include "ModuleFunctions.h"
#include "U_Mediaprobe.h"

namespace {

TMediaprobe &locator()
{
    // Lives as long as the library is loaded: the disk count and the answer carry over
    // from one call to the next.
    static TMediaprobe instance;
    return instance;
}

} // namespace

extern "C" const char *MediaprobeData(WindowHandle owner, std::int32_t number)
{
    return locator().locate(owner, number).constData();
}
