// Prints where a control of the window is, for the scripts that click it:
//   wave-layout NAME     the centre of NAME in the program's window, "x y" in pixels
//   wave-layout --size   the form's client size, "width height"
// The form sits below the main window's menu bar, whose height is Qt's to
// choose: the window is built off screen to see where the form lands.
#include "form1.h"
#include "formlayout.h"
#include "mainwindow.h"

#include <QApplication>
#include <QLayout>

#include <cstdio>
#include <string_view>

namespace {

QPoint formOffset(int &argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow window;
    window.layout()->activate();
    return window.form()->mapTo(&window, QPoint(0, 0));
}

} // namespace

// The layout table throws only for a name it lacks, which the loop has
// already matched; the catch tells clang-tidy nothing escapes main.
int main(int argc, char *argv[])
try {
    if (argc != 2) {
        std::fputs("usage: wave-layout NAME | --size\n", stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--size") {
        std::printf("%d %d\n", FormLayout::clientSize().width(), FormLayout::clientSize().height());
        return 0;
    }
    for (const FormLayout::Place &p : FormLayout::Controls) {
        if (p.name != name)
            continue;
        try {
            const QRect r = FormLayout::inWindow(p.name).translated(formOffset(argc, argv));
            std::printf("%d %d\n", r.left() + r.width() / 2, r.top() + r.height() / 2);
            return 0;
        } catch (...) { // a container missing from the table
            break;
        }
    }
    std::fprintf(stderr, "wave-layout: no control named %s\n", argv[1]);
    return 2;
} catch (...) {
    std::fputs("wave-layout: the layout table has no such control\n", stderr);
    return 2;
}
