#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointF>

#include <optional>

// Where a widget it filters last saw the pointer move to. At a fractional
// scale factor a logical pixel is no whole number of device pixels, so the
// pointer lands on the device pixel nearest to where it was sent.
class PointerWatch : public QObject
{
public:
    std::optional<QPointF> at;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            at = static_cast<QMouseEvent *>(event)->position();
        return false;
    }
};
