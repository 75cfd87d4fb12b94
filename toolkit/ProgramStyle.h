#pragma once

#include <QProxyStyle>

// The look of the program's controls, drawn by the program itself so that no
// Qt version, platform or desktop theme changes a pixel: the colours of every
// widget (standardPalette), the push button (face, caption and focus mark),
// and the scroll bars (their parts' places, which also decide where a click
// lands, and their drawing in every state). Controls are drawn from their
// shapes at the device's resolution, so they stay sharp at any device pixel
// ratio. Anything else the program never shows is left to Qt's Fusion style.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    QPalette standardPalette() const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
