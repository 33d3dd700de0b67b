#pragma once

#include <QProxyStyle>

// The application's style as it was, except for the icon of the button a
// menu bar or tool bar shows when its entries do not fit: that one is read
// from Qt's own PNGs as PNG. The styles give it through QIcon::addFile, whose
// format detection loads every image plug-in and Qt SVG, a few milliseconds
// of each start for a button this window never shows.
class MenuBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the application's style once; before the first widget, so that
    // nothing is polished twice.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override;

private:
    explicit MenuBarStyle(QStyle *base) : QProxyStyle(base) {}
};
