#pragma once

#include <QWidget>

class WaveDocument;

// A thin strip for the status bar: the plot's whole ten seconds, and where
// in them the span shown lies, at least a pixel wide however narrow it is.
class SpanOverview : public QWidget
{
    Q_OBJECT

public:
    SpanOverview(const WaveDocument &document, QWidget *parent);

    QSize sizeHint() const override;
    // The part of the strip the span covers, in the widget's pixels.
    QRect spanRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect wholeRect() const;

    const WaveDocument &m_document;
};
