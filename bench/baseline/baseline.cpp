// The baseline for start-up and memory: the least a Qt Widgets program does
// to show a titled window of the same size.
#include "formlayout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline window"));
    window.resize(FormLayout::clientSize());
    window.show();
    return QApplication::exec();
}
