/*
 * Shows one Form1 and runs the event loop, whose exit code becomes the process's status.
 */
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wave-interference"));
    QApplication::setDesktopFileName(QStringLiteral(WAVE_APP_ID));

    Form1 form;
    form.show();
    return QApplication::exec();
}
