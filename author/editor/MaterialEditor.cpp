/*
 * Gives the material forms their shared helpers: matching a fault to a file, noticing an open item
 * editor, and pairing a button with its keys.
 */
#include "MaterialEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

bool faultIn(const MaterialFault &fault, const QString &coursePath)
{
    const auto same = [](QString path) { return path.replace(u'/', u'\\').toCaseFolded(); };
    return same(fault.file) == same(coursePath);
}

bool isEditingIn(const QAbstractItemView *view)
{
    const QWidget *focused = QApplication::focusWidget();
    // An item's editor is a child of the viewport, so focus on the view itself does not count.
    return focused && view->viewport()->isAncestorOf(focused);
}

QPushButton *formButton(QWidget *owner, QWidget *scope, const QString &text, const QKeySequence &keys,
                        const std::function<void()> &action)
{
    auto *button = new QPushButton(text, owner);
    button->setToolTip(keys.toString(QKeySequence::NativeText));
    QObject::connect(button, &QPushButton::clicked, owner, action);
    // The shortcut works only while the focus is in `scope` or below it, so several forms can use
    // the same keys.
    auto *shortcut = new QShortcut(keys, scope, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, owner, action);
    return button;
}
