// Rasterised blocks are kept per font and colour, keyed by their text, and cut to their inked pixels: every
// repaint blends what is kept, so nothing transparent is kept.
#include "symbology/TextBlock.h"

#include "shell/ShownText.h"
#include "symbology/SymbolSheetCache.h"
#include "view/Colors.h"
#include "view/PixelBatch.h"
#include "view/Sprite.h"

#include <QHash>
#include <QImage>
#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Game::SymbolGenerator::TextBlock {
namespace {

// Blocks repeat from one repaint to the next (a tag changes when its unit's values do). A store keeps the blocks
// drawn lately in two generations: those drawn since the newer one began, and those of the generation before,
// which are moved up when drawn again. When the newer one is full it becomes the older one, and what was not drawn
// again is let go. Where most of a full generation came from the older one, the blocks of a frame outnumber a
// generation, and letting go would rasterise each again in every frame: the generation doubles instead, up to
// a bound no frame needs.
constexpr qsizetype FirstGeneration = 8192;
constexpr qsizetype LargestGeneration = qsizetype(1) << 20;

// A block of this many characters at most is drawn as it is. A longer one holds a text read from a file that may
// be of any length: it is drawn as its first lines, each cut to what a screen can hold, so that one tag of
// megabytes neither stalls the repaint nor asks for a picture larger than memory.
constexpr qsizetype MostBlockCharacters = 4 * Shell::MostShownCharacters;
constexpr qsizetype MostBlockLines = 16;

QString CutBlock(const QString& text)
{
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (lines.size() == MostBlockLines)
            break;
        lines << Shell::ShownText(line.toString());
    }
    return lines.join(u'\n');
}


struct Raster {
    Sprite sprite; // null when nothing is inked
    QPoint origin; // where the picture's top left corner lies from the first baseline
};

// The blocks of one font in one colour.
struct Store {
    QFont font;
    QRgb color = 0;
    qreal pixelRatio = 1;
    QHash<QString, Raster> newer;
    QHash<QString, Raster> older;
    qsizetype generation = FirstGeneration;
    qsizetype movedUp = 0; // blocks of the older generation drawn again since the newer one began
};

qsizetype rasterised = 0;

std::vector<std::unique_ptr<Store>>& Stores()
{
    static std::vector<std::unique_ptr<Store>> stores;
    return stores;
}

// Whether the kept font is the font asked about; when it is, the kept one becomes a copy of it. Each repaint's
// painter makes its font anew, and two fonts compared field by field cost more than a kept tag's whole lookup,
// where two copies of one font compare at once.
bool SameFont(QFont& kept, const QFont& font)
{
    if (kept.isCopyOf(font))
        return true;
    if (!(kept == font))
        return false;
    kept = font;
    return true;
}

bool Serves(Store& store, const QFont& font, QRgb color, qreal pixelRatio)
{
    return store.color == color && store.pixelRatio == pixelRatio && SameFont(store.font, font);
}

Store& StoreFor(const QFont& font, QRgb color, qreal pixelRatio)
{
    auto& stores = Stores();
    if (!stores.empty() && Serves(*stores.back(), font, color, pixelRatio))
        return *stores.back();
    for (auto& store : stores)
        if (Serves(*store, font, color, pixelRatio)) {
            std::swap(store, stores.back()); // the next block is most likely in the same font and colour
            return *stores.back();
        }
    if (stores.size() >= 16)
        stores.clear();
    auto store = std::make_unique<Store>();
    store->font = font;
    store->color = color;
    store->pixelRatio = pixelRatio;
    stores.push_back(std::move(store));
    return *stores.back();
}

// The full newer generation becomes the older one, or grows where a frame draws more blocks than it holds.
void BeginGeneration(Store& store)
{
    if (2 * store.movedUp > store.generation && store.generation < LargestGeneration) {
        store.generation *= 2;
    } else {
        store.older = std::move(store.newer);
        store.newer.clear();
    }
    store.movedUp = 0;
}

Raster Trimmed(const QImage& image, QPoint origin)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    const QRect ink(QPoint(left, top), QPoint(right, bottom));
    return {Sprite(image.copy(ink)), origin + ink.topLeft()};
}

Raster Rasterise(const QString& text, const QFont& font, const QColor& color, const Fonts& fonts, qreal pixelRatio)
{
    const int ascent = int(std::ceil(fonts.ascent)) + 1;
    const int width = int(std::ceil(Width(fonts, text))) + 4;
    const int height = ascent + int(std::ceil(Height(fonts, LineCount(text)) - fonts.ascent)) + 2;
    QImage image(std::max(1, int(std::ceil(width * pixelRatio))), std::max(1, int(std::ceil(height * pixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(color);
    double baseline = ascent;
    for (const QString& line : text.split(u'\n')) {
        if (!line.isEmpty())
            painter.drawText(QPointF(2, baseline), line);
        baseline += fonts.lineSpacing;
    }
    painter.end();
    // Cut only where a device pixel is a map pixel: elsewhere a cut could fall between two map pixels.
    if (pixelRatio != 1.0)
        return {Sprite(image), QPoint(-2, -ascent)};
    return Trimmed(image, QPoint(-2, -ascent));
}

} // namespace

Fonts::Fonts(const QFont& font)
    : metrics(font), height(metrics.height()), lineSpacing(metrics.lineSpacing()), ascent(metrics.ascent())
{
}

const Fonts& FontsOf(const QFont& font)
{
    static QFont last;
    static std::unique_ptr<Fonts> lastFonts;
    if (!lastFonts || !SameFont(last, font)) {
        last = font;
        lastFonts = std::make_unique<Fonts>(font);
    }
    return *lastFonts;
}

void UseFont(QPainter& g, int pixels)
{
    const QFont& current = g.font();
    if (current.pixelSize() == pixels && !current.bold())
        return;
    QFont font = current;
    font.setPixelSize(std::max(1, pixels));
    font.setBold(false);
    g.setFont(font);
}

void UsePen(QPainter& g, const QColor& color)
{
    static QPen last;
    if (last.color() != color)
        last = QPen(color);
    if (g.pen() != last)
        g.setPen(last);
}

QString Shown(const QString& text)
{
    return text.size() > MostBlockCharacters ? CutBlock(text) : text;
}

int LineCount(const QString& whole)
{
    const QString text = Shown(whole);
    // Eight code units compared at a time: every tag of a repaint is counted for its height.
    const ushort* units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    int breaks = 0;
#ifdef __SSE2__
    const __m128i newline = _mm_set1_epi16(u'\n');
    for (; i + 8 <= size; i += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        breaks += std::popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(eight, newline)))) / 2;
    }
#endif
    for (; i < size; ++i)
        breaks += units[i] == u'\n';
    return breaks + 1;
}

double Height(const Fonts& fonts, int lines)
{
    return lines <= 0 ? 0 : fonts.height + double(lines - 1) * fonts.lineSpacing;
}

double Width(const Fonts& fonts, const QString& text)
{
    const QString shown = Shown(text);
    double width = 0;
    for (const QStringView line : QStringView(shown).split(u'\n'))
        width = std::max(width, fonts.metrics.horizontalAdvance(line.toString()));
    return width;
}

void Draw(QPainter& g, const QPointF& baseline, const QString& whole, const Fonts& fonts)
{
    if (whole.isEmpty())
        return;
    const QString text = Shown(whole);
    const QColor color = g.pen().color();
    const qreal pixelRatio = PixelRatioOf(g);
    Store& store = StoreFor(g.font(), color.rgba(), pixelRatio);
    auto found = store.newer.constFind(text);
    if (found == store.newer.constEnd()) {
        if (store.newer.size() >= store.generation)
            BeginGeneration(store);
        if (auto older = store.older.find(text); older != store.older.end()) {
            found = store.newer.insert(text, std::move(*older));
            store.older.erase(older);
            ++store.movedUp;
        } else {
            found = store.newer.insert(text, Rasterise(text, g.font(), color, fonts, pixelRatio));
            ++rasterised;
        }
    }
    if (found->sprite.IsNull())
        return;
    // A baseline this far out is off any picture; nearer, the sums of whole pixels stay well inside an int.
    if (!(std::abs(baseline.x()) < 1e9 && std::abs(baseline.y()) < 1e9))
        return;
    const QPoint point(int(std::lround(baseline.x())), int(std::lround(baseline.y())));
    found->sprite.Draw(g, point + found->origin);
}

void FillBackground(QPainter& g, const QRectF& box)
{
    QColor color = Display::Colors::BackgroundColor.ToQColor();
    color.setAlphaF(color.alphaF() * 0.75f);
    PixelBatch::FlushOpen();
    g.fillRect(box, color);
}

void ClearCache()
{
    Stores().clear();
}

qsizetype RasterisedSoFar()
{
    return rasterised;
}

} // namespace Game::SymbolGenerator::TextBlock
