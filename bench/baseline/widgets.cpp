// The second baseline for start-up and memory: a Qt Widgets window of the
// same size holding one label, one line edit and one push button, so that
// the first use of text, an input field and a button is counted in it too.
#include "formlayout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline widgets window"));
    window.resize(FormLayout::clientSize());
    auto *label = new QLabel(QStringLiteral("Frequency (Hz) :"), &window);
    label->setGeometry(8, 8, 120, 20);
    auto *field = new QLineEdit(QStringLiteral("1"), &window);
    field->setGeometry(136, 8, 120, 20);
    auto *button = new QPushButton(QStringLiteral("Plot"), &window);
    button->setGeometry(8, 36, 248, 40);
    window.show();
    return QApplication::exec();
}
