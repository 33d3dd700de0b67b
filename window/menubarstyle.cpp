/*
 * Wraps the application's style in a proxy that answers for two standard icons, the horizontal and
 * vertical extension buttons, and passes the others on to the style it wraps. install() puts it in
 * place, after which Qt asks it through standardIcon().
 */
#include "menubarstyle.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>

#include <initializer_list>

namespace {

QIcon pngIcon(const char *name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        // The name and size make the path: "toolbar-ext-v" at 5 ends in toolbar-ext-v-5.png.
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                .arg(QLatin1String(name))
                                .arg(size),
                            "png");
        // Without this the reader could try other formats after the one named.
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

void MenuBarStyle::install()
{
    // A second call finds the wrapper in place and does not wrap it again.
    if (!qobject_cast<MenuBarStyle *>(QApplication::style()))
        QApplication::setStyle(new MenuBarStyle(QApplication::style()));
}

QIcon MenuBarStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    const bool rtl = option ? option->direction == Qt::RightToLeft : QApplication::isRightToLeft();
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return pngIcon(rtl ? "toolbar-ext-h-rtl" : "toolbar-ext-h", {8, 16, 32});
    case SP_ToolBarVerticalExtensionButton:
        return pngIcon("toolbar-ext-v", {5, 10, 20});
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}
