// ShapeOutline's painting: the four edges of its rectangle in its colour and width.
#include "platform/ShapeOutline.h"

#include <QPainter>

ShapeOutline::ShapeOutline(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void ShapeOutline::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor colour = BgrColor(BorderColor);
    const int w = BorderWidth;
    p.fillRect(0, 0, width(), w, colour);
    p.fillRect(0, height() - w, width(), w, colour);
    p.fillRect(0, 0, w, height(), colour);
    p.fillRect(width() - w, 0, w, height(), colour);
}
