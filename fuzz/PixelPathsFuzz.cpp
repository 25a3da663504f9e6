// Feeds arbitrary bytes to the paths that set pixels straight into a picture (lines, polylines, sprites, boxes,
// circle outlines, banded fills, and a batch of the first three) and checks each input against the painter.
//
// The bytes: the picture's width and height (a byte each), the clip (a byte: 0 none, 1 a box of four 16-bit
// values, 2 one pixel, 3 a box off the picture; bit 7 sets lines, polylines and sprites through one batch), then
// items, each a kind byte and its values. Coordinates are raw doubles and ints, so every value a double or an int
// can hold reaches the paths: far out, the largest finite doubles, infinities and what is no number. A guard
// around the picture that changed, or a pixel that differs from what the painter draws where it takes the same
// input, aborts.
#include "PixelCases.h"
#include "view/BandedFill.h"
#include "view/PixelBatch.h"
#include "view/PixelBox.h"
#include "view/PixelCircle.h"
#include "view/PixelLines.h"
#include "view/PixelTarget.h"
#include "view/Sprite.h"

#include <QGuiApplication>
#include <QPolygon>
#include <QPolygonF>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <variant>
#include <vector>

namespace {

using namespace Game::SymbolGenerator;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    template <typename T> T Take()
    {
        T value{};
        const std::size_t n = std::min(sizeof(T), size_ - std::min(at_, size_));
        std::memcpy(&value, data_ + at_, n);
        at_ += sizeof(T);
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
};

struct Line {
    QRgb color;
    QLineF line;
};
struct Polyline {
    QRgb color;
    QPolygon points;
};
struct Picture {
    QImage image;
    QPoint at;
};
struct Box {
    QRectF box;
    QColor color;
};
struct Circle {
    QRectF square;
};
struct Fill {
    QPolygonF polygon;
    bool reach;
};
using Item = std::variant<Line, Polyline, Picture, Box, Circle, Fill>;

QRgb Opaque(Bytes& in)
{
    return 0xff000000u | in.Take<std::uint32_t>();
}

QImage SpritePicture(Bytes& in)
{
    const int w = in.Take<std::uint8_t>() % 24 + 1, h = in.Take<std::uint8_t>() % 24 + 1;
    std::mt19937 random(in.Take<std::uint8_t>());
    std::uniform_int_distribution<int> channel(0, 255);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int alpha = channel(random) < 64 ? 0 : channel(random);
            image.setPixel(x, y, qPremultiply(qRgba(channel(random), channel(random), channel(random), alpha)));
        }
    return image;
}

std::vector<Item> Items(Bytes& in)
{
    std::vector<Item> items;
    while (!in.Done() && items.size() < 64) {
        switch (in.Take<std::uint8_t>() % 6) {
        case 0: {
            const QRgb color = Opaque(in);
            const double x1 = in.Take<double>(), y1 = in.Take<double>(), x2 = in.Take<double>(), y2 = in.Take<double>();
            items.emplace_back(Line{color, QLineF(x1, y1, x2, y2)});
            break;
        }
        case 1: {
            Polyline polyline{Opaque(in), {}};
            for (int n = in.Take<std::uint8_t>() % 6 + 1; n > 0; --n) {
                const int x = in.Take<std::int32_t>();
                polyline.points << QPoint(x, in.Take<std::int32_t>());
            }
            items.emplace_back(polyline);
            break;
        }
        case 2: {
            QImage image = SpritePicture(in);
            const int x = in.Take<std::int32_t>();
            items.emplace_back(Picture{image, QPoint(x, in.Take<std::int32_t>())});
            break;
        }
        case 3: {
            const double x = in.Take<double>(), y = in.Take<double>(), w = in.Take<double>(), h = in.Take<double>();
            items.emplace_back(Box{QRectF(x, y, w, h), QColor::fromRgba(in.Take<std::uint32_t>())});
            break;
        }
        case 4: {
            const double x = in.Take<double>(), y = in.Take<double>(), w = in.Take<double>(), h = in.Take<double>();
            items.emplace_back(Circle{QRectF(x, y, w, h)});
            break;
        }
        default: {
            Fill fill{{}, in.Take<std::uint8_t>() % 2 == 1};
            for (int n = in.Take<std::uint8_t>() % 6 + 3; n > 0; --n) {
                const double x = in.Take<double>();
                fill.polygon << QPointF(x, in.Take<double>());
            }
            items.emplace_back(fill);
        }
        }
    }
    return items;
}

// The painter's own drawImage and ellipse are not safe far out: it is shown only what it takes.
bool PainterTakes(const QPoint& at)
{
    return std::abs(qint64(at.x())) < 1000000000 && std::abs(qint64(at.y())) < 1000000000;
}
bool PainterTakes(const QRectF& square)
{
    return std::abs(square.x()) < 1e7 && std::abs(square.y()) < 1e7 && std::abs(square.width()) < 1e5 &&
           std::abs(square.height()) < 1e5;
}
// A fill the painter is shown: one of finite points that reaches the rows it may fill (with the frame's reach,
// the picture's). A shape wholly beyond them has no pixel there, though the painter's own sums can give it some.
bool PainterTakes(const Fill& fill, QSize size)
{
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const QPointF& p : fill.polygon) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return !fill.reach || (bottom > 0 && top < size.height());
}

const QBrush FillBrush(QColor(40, 220, 90, 77));
const QColor CircleInk(0xF2, 0xF2, 0x05);

void Painted(QPainter& g, const Item& item, QSize size)
{
    if (const auto* line = std::get_if<Line>(&item)) {
        g.setPen(QPen(QColor(line->color), 1, Qt::SolidLine, Qt::FlatCap));
        g.drawLine(line->line);
    } else if (const auto* polyline = std::get_if<Polyline>(&item)) {
        g.setPen(QPen(QColor(polyline->color), 1, Qt::SolidLine, Qt::FlatCap));
        g.drawPolyline(polyline->points);
    } else if (const auto* picture = std::get_if<Picture>(&item)) {
        if (PainterTakes(picture->at))
            g.drawImage(picture->at, picture->image);
    } else if (const auto* box = std::get_if<Box>(&item)) {
        g.fillRect(box->box, box->color);
    } else if (const auto* circle = std::get_if<Circle>(&item)) {
        g.setPen(QPen(CircleInk, 1));
        g.setBrush(Qt::NoBrush);
        if (PainterTakes(circle->square))
            g.drawEllipse(circle->square);
    } else if (const auto* fill = std::get_if<Fill>(&item); PainterTakes(*fill, size)) {
        g.setPen(Qt::NoPen);
        g.setBrush(FillBrush);
        g.drawPolygon(fill->polygon, Qt::OddEvenFill);
    }
}

// As the program's layers draw the item: set straight where the path takes it, else through the painter.
void Set(QPainter& g, const PixelTarget& target, const Item& item, QSize size)
{
    if (const auto* line = std::get_if<Line>(&item)) {
        PixelBatch::Lines(target, line->color, &line->line, 1);
    } else if (const auto* polyline = std::get_if<Polyline>(&item)) {
        PixelBatch::Polyline(target, polyline->color, polyline->points.constData(), int(polyline->points.size()));
    } else if (const auto* picture = std::get_if<Picture>(&item)) {
        Sprite(picture->image).Draw(g, picture->at, target);
    } else if (const auto* box = std::get_if<Box>(&item)) {
        if (!SetBox(g, box->box, box->color))
            g.fillRect(box->box, box->color);
    } else if (const auto* circle = std::get_if<Circle>(&item)) {
        g.setPen(QPen(CircleInk, 1));
        g.setBrush(Qt::NoBrush);
        if (Game::Sensing::IsPlainCircle(g, circle->square, CircleInk, 1))
            Game::Sensing::SetCircle(target, circle->square, CircleInk.rgba());
        else if (PainterTakes(circle->square))
            g.drawEllipse(circle->square);
    } else if (const auto* fill = std::get_if<Fill>(&item)) {
        g.setPen(Qt::NoPen);
        g.setBrush(FillBrush);
        Game::Sensing::FillInBands(g, fill->polygon,
                                   fill->reach ? std::optional<QRectF>(QRectF(QPointF(0, 0), QSizeF(size))) : std::nullopt);
    }
}

void Describe(const Item& item)
{
    if (const auto* line = std::get_if<Line>(&item))
        std::fprintf(stderr, "  line %.17g, %.17g to %.17g, %.17g\n", line->line.x1(), line->line.y1(), line->line.x2(),
                     line->line.y2());
    else if (const auto* polyline = std::get_if<Polyline>(&item)) {
        std::fprintf(stderr, "  polyline");
        for (const QPoint& p : polyline->points)
            std::fprintf(stderr, " %d, %d;", p.x(), p.y());
        std::fprintf(stderr, "\n");
    } else if (const auto* picture = std::get_if<Picture>(&item))
        std::fprintf(stderr, "  sprite %d x %d at %d, %d\n", picture->image.width(), picture->image.height(),
                     picture->at.x(), picture->at.y());
    else if (const auto* box = std::get_if<Box>(&item))
        std::fprintf(stderr, "  box %.17g, %.17g, %.17g x %.17g\n", box->box.x(), box->box.y(), box->box.width(),
                     box->box.height());
    else if (const auto* circle = std::get_if<Circle>(&item))
        std::fprintf(stderr, "  circle %.17g, %.17g, %.17g x %.17g\n", circle->square.x(), circle->square.y(),
                     circle->square.width(), circle->square.height());
    else {
        std::fprintf(stderr, "  fill%s", std::get<Fill>(item).reach ? " (reach)" : "");
        for (const QPointF& p : std::get<Fill>(item).polygon)
            std::fprintf(stderr, " %.17g, %.17g;", p.x(), p.y());
        std::fprintf(stderr, "\n");
    }
}

bool Batchable(const Item& item)
{
    return std::holds_alternative<Line>(item) || std::holds_alternative<Polyline>(item) ||
           std::holds_alternative<Picture>(item);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    const QSize pictureSize(in.Take<std::uint8_t>() % 96 + 1, in.Take<std::uint8_t>() % 160 + 1);
    const std::uint8_t clipByte = in.Take<std::uint8_t>();
    const bool batched = clipByte & 0x80;
    QRect clip;
    switch (clipByte % 4) {
    case 1: {
        const int x = in.Take<std::int16_t>(), y = in.Take<std::int16_t>();
        const int w = in.Take<std::uint8_t>(), h = in.Take<std::uint8_t>();
        clip = QRect(x % 200, y % 200, w + 1, h + 1);
        break;
    }
    case 2: clip = QRect(pictureSize.width() / 2, pictureSize.height() / 2, 1, 1); break;
    case 3: clip = QRect(pictureSize.width() + 2, 0, 4, 4); break;
    default: break;
    }
    std::vector<Item> items = Items(in);
    if (batched)
        std::erase_if(items, [](const Item& item) { return !Batchable(item); });

    Testing::GuardedPicture painted(pictureSize, qRgb(0x46, 0x46, 0x46)), set = painted;
    Testing::PaintOn(painted, clip, [&](QPainter& g) {
        for (const Item& item : items)
            Painted(g, item, pictureSize);
    });
    // Straight, through the painter's clip as the layers meet it; in a batch, through a target cut to the clip
    // as a band is.
    if (batched) {
        Testing::SetOn(set, clip, [&](QPainter& g, const PixelTarget& target) {
            const PixelBatch batch(target);
            for (const Item& item : items)
                Set(g, target, item, pictureSize);
        });
    } else {
        Testing::PaintOn(set, clip, [&](QPainter& g) {
            const std::optional<PixelTarget> target = PixelTarget::Of(g);
            for (const Item& item : items) {
                if (target)
                    Set(g, *target, item, pictureSize);
                else
                    Painted(g, item, pictureSize);
            }
        });
    }
    if (!set.GuardsKept()) {
        std::fprintf(stderr, "a pixel was set outside the picture\n");
        std::abort();
    }
    if (const int differing = set.Differing(painted)) {
        std::fprintf(stderr, "%d pixels differ from the painter's on a %d x %d picture, clip %d, %d, %d x %d%s:\n",
                     differing, pictureSize.width(), pictureSize.height(), clip.x(), clip.y(), clip.width(),
                     clip.height(), batched ? ", batched" : "");
        for (const Item& item : items)
            Describe(item);
        std::abort();
    }
    return 0;
}
