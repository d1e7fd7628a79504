#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

// Gives the activation back to the program's own window whenever another of its windows
// closes (a dialog, a message box, an exercise window): to the modal window still open,
// or else to `home`. A window manager usually does this; without one (a classroom kiosk
// session) no window would have the keyboard until the next click.
class ActivationKeeper : public QObject {
    Q_OBJECT

public:
    explicit ActivationKeeper(QWidget *home);
    ~ActivationKeeper() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_home;
};

} // namespace platform
