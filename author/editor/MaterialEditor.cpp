#include "MaterialEditor.h"

#include <QAbstractItemView>
#include <QApplication>

bool faultIn(const MaterialFault &fault, const QString &coursePath)
{
    const auto same = [](QString path) { return path.replace(u'/', u'\\').toCaseFolded(); };
    return same(fault.file) == same(coursePath);
}

bool isEditingIn(const QAbstractItemView *view)
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && view->viewport()->isAncestorOf(focused);
}
