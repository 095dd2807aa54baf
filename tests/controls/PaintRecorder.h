// A paint device that keeps the rectangles and ellipses painted on it, each
// with the brush colour in force, so that tests can see every shape a
// painter draws, including those that cover no pixel.
#pragma once

#include <QColor>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>

struct RecordedShape
{
    enum Kind
    {
        Rectangle,
        Ellipse
    };
    Kind kind;
    QRect box;
    QColor brush;
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<RecordedShape> shapes;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyBrush)
            m_brush = state.brush().color();
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            shapes.append({RecordedShape::Rectangle, rects[i], m_brush});
    }
    void drawEllipse(const QRect &box) override
    {
        shapes.append({RecordedShape::Ellipse, box, m_brush});
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

private:
    QColor m_brush;
};

class PaintRecorder : public QPaintDevice
{
public:
    const QList<RecordedShape> &shapes() const { return m_engine.shapes; }
    QList<RecordedShape> ellipses() const
    {
        QList<RecordedShape> found;
        for (const RecordedShape &shape : m_engine.shapes) {
            if (shape.kind == RecordedShape::Ellipse)
                found.append(shape);
        }
        return found;
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable RecordingEngine m_engine;
};
