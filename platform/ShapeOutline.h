#pragma once

// ShapeOutline, the old shape control as a rectangle outline: the red frame of the
// specification form and of its copy in the contextual-help window.

#include "platform/Geometry.h"

#include <QWidget>

// A shape control drawn as a rectangle outline: a colour and a width inside its bounds, not
// filled, transparent to the mouse.
class ShapeOutline : public QWidget {
    Q_OBJECT
public:
    explicit ShapeOutline(QWidget *parent = nullptr);
    GameColor BorderColor = 0x000000FF;
    int BorderWidth = 3;

protected:
    void paintEvent(QPaintEvent *event) override;
};
