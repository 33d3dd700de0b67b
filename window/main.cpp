#include "form1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wave-interference"));
    QApplication::setDesktopFileName(QStringLiteral(WAVE_APP_ID));

    Form1 form;
    // Shown from within the event loop: Qt ends the program on the last
    // window's closing only while exec() runs, and a compositor may ask the
    // window to close as soon as it is on screen.
    QTimer::singleShot(0, &form, [&form] { form.show(); });
    return QApplication::exec();
}
