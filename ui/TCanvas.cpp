// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TCanvas.h"

#include "ui/LineRun.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {
// Beyond this many separate areas since the last repaint, the canvas reports one area that grows
// to cover the rest: a step's few squares stay separate, a whole picture becomes one rectangle.
constexpr std::size_t MaxSeparateAreas = 16;

template <std::size_t N> std::size_t HashInts(const std::array<int, N>& a) {
    std::size_t h = 0;
    for (int v : a)
        h = (h ^ static_cast<std::size_t>(static_cast<unsigned>(v))) * 0x100000001b3ULL;
    return h;
}

using RectKey = std::array<int, 5>;
struct RectKeyHash {
    std::size_t operator()(const RectKey& k) const noexcept { return HashInts(k); }
};
using Segment = std::array<int, 4>;

// The segments of a run, each once. A picture's run has thousands of lines: one flat table with
// open addressing spares an allocation and a pointer chase for each of them.
class SegmentSet {
  public:
    // Empties the set and makes room for this many segments.
    void Reset(std::size_t expected) {
        bits_ = 4;
        while ((std::size_t(1) << bits_) < expected * 2)
            ++bits_;
        slots_.assign(std::size_t(1) << bits_, Segment{});
        used_.assign(slots_.size(), 0);
    }
    // False when the segment is in the set already.
    bool Insert(const Segment& s) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Slot(s);; i = (i + 1) & mask) {
            if (!used_[i]) {
                used_[i] = 1;
                slots_[i] = s;
                return true;
            }
            if (slots_[i] == s)
                return false;
        }
    }

  private:
    // The hash's high bits, which its multiplication mixes best.
    std::size_t Slot(const Segment& s) const {
        return static_cast<std::size_t>((HashInts(s) * 0x9E3779B97F4A7C15ULL) >> (64 - bits_));
    }
    unsigned bits_ = 4;
    std::vector<Segment> slots_;
    std::vector<unsigned char> used_;
};

RectKey KeyOf(const TCanvasOp& op) {
    const QRect r = QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized();
    return {r.left(), r.top(), r.right(), r.bottom(), op.width};
}

// The pixels of a surface follow one page that holds the length of the whole mapping.
std::size_t MappingHeader() {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

void UnmapSurface(void* pixels) {
    char* start = static_cast<char*>(pixels) - MappingHeader();
    std::size_t length = 0;
    std::memcpy(&length, start, sizeof length);
    ::munmap(start, length);
}

// A transparent image of the canvas's format. Zeroed memory is transparent in it, and fresh
// anonymous pages read as zeros and take memory only once written to: a window's surface holds
// only the pages its drawings touch (the main menu's lines take a tenth of it). The pages are
// mapped here rather than taken from calloc, which gives such pages only until the allocator has
// freed a block this large (the first wiped surface) and from then on clears every byte itself.
QImage TransparentImage(QSize pixels, qreal devicePixelRatio) {
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    const std::size_t length =
        MappingHeader() + std::size_t(bytesPerLine) * std::size_t(pixels.height());
    void* start =
        ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QImage image;
    if (start != MAP_FAILED) {
        std::memcpy(start, &length, sizeof length);
        uchar* data = static_cast<uchar*>(start) + MappingHeader();
        image = QImage(data, pixels.width(), pixels.height(), bytesPerLine,
                       QImage::Format_ARGB32_Premultiplied, UnmapSurface, data);
    } else {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

Segment SegmentOf(const TCanvasOp& op) {
    std::pair from{op.x1, op.y1}, to{op.x2, op.y2};
    if (to < from)
        std::swap(from, to);
    return {from.first, from.second, to.first, to.second};
}

// The run that starts with the line ops[i]: it and the lines of the same pen that follow it, each
// segment once when the pen is opaque. Returns the index after the run.
std::size_t CollectRun(const std::vector<TCanvasOp>& ops, std::size_t i, std::size_t limit,
                       LineRun& run, SegmentSet& drawn) {
    const TCanvasOp& first = ops[i];
    std::size_t end = i;
    while (end < limit && ops[end].kind == TCanvasOp::Kind::Line && ops[end].color == first.color &&
           ops[end].width == first.width)
        ++end;
    const bool opaque = run.Opaque();
    if (opaque)
        drawn.Reset(end - i);
    for (; i < end; ++i) {
        const TCanvasOp& line = ops[i];
        if (!opaque || drawn.Insert(SegmentOf(line)))
            run.Add(line.x1, line.y1, line.x2, line.y2);
    }
    return end;
}

bool DrawnThroughMask(const LineRun& run) {
    return run.Size() >= LineRun::ParallelLength && run.Opaque();
}

// A picture is kept on the way once this many operations have been drawn since the last one kept,
// and no more than so many are kept: a step of a run at 100 vertices redraws every square, so a
// rewind draws at most a few steps' worth of them again.
constexpr std::size_t KeyframeSpacing = 4096;
constexpr std::size_t MaxKeyframes = 12;

// How long a form must go without repainting before masks prepared for a later click begin.
constexpr int QuietBeforePreparing = 16;
} // namespace

TCanvas::TCanvas() {
    beginPrepared_.setSingleShot(true);
    beginPrepared_.setInterval(QuietBeforePreparing);
    QObject::connect(&beginPrepared_, &QTimer::timeout, [this] {
        for (Prepared& prepared : prepared_)
            if (!prepared.mask.valid())
                BeginMask(prepared);
    });
}

std::size_t TCanvas::AreaHash::operator()(const std::array<int, 4>& a) const noexcept {
    return HashInts(a);
}

QImage& TCanvas::Surface() {
    if (image_.isNull())
        image_ = TransparentImage(pixels_, devicePixelRatio_);
    return image_;
}

QColor TCanvas::Resolve(TColor color) const {
    if (color == clBtnHighlight)
        return palette_.color(QPalette::Light);
    if (color == clBtnShadow)
        return palette_.color(QPalette::Dark);
    return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

void TCanvas::Changed(const QRect& area) {
    drawnBounds_ |= area;
    if (!OnChanged)
        return;
    if (!overflow_.isNull()) {
        if (overflow_.contains(area))
            return;
        overflow_ |= area;
        OnChanged(overflow_);
        return;
    }
    if (!reported_.insert({area.x(), area.y(), area.width(), area.height()}).second)
        return;
    if (reported_.size() > MaxSeparateAreas)
        overflow_ = area;
    OnChanged(area);
}

void TCanvas::Painted() {
    reported_.clear();
    overflow_ = QRect();
    if (std::any_of(prepared_.begin(), prepared_.end(),
                    [](const Prepared& p) { return !p.mask.valid(); }))
        beginPrepared_.start();
}

void TCanvas::Resize(int width, int height, qreal devicePixelRatio) {
    const QSize pixels(qMax(1, qCeil(width * devicePixelRatio)),
                       qMax(1, qCeil(height * devicePixelRatio)));
    if (pixels_ == pixels && qFuzzyCompare(devicePixelRatio_, devicePixelRatio))
        return;
    // What was drawn at the old size stays clipped to it. The record stays valid (its places are
    // the client area's), but the pictures kept are of the old size: a rewind draws again.
    Rasterise();
    keyframes_.clear();
    lastRun_ = LineRun();
    lastRunMask_ = LineMask();
    prepared_.clear();
    pixels_ = pixels;
    devicePixelRatio_ = devicePixelRatio;
    if (image_.isNull())
        return;
    QImage resized = TransparentImage(pixels, devicePixelRatio);
    if (qFuzzyCompare(image_.devicePixelRatio(), devicePixelRatio)) {
        QPainter p(&resized);
        p.drawImage(0, 0, image_);
    }
    image_ = resized;
}

const QImage& TCanvas::Image() {
    Rasterise();
    return image_;
}

// Two shortcuts leave the pixels exactly as drawing every operation in order would:
// - A rectangle is skipped when a later one has the same bounds and pen width: that one paints
//   the very same pixels, opaquely, over whatever was drawn in between.
// - Within a run of lines of one pen, with nothing else drawn in between, a segment already
//   drawn (either way round) is skipped: opaque lines of one pen leave the same pixels whatever
//   their order and direction, and the picture draws each edge both ways.
// A long run of lines is drawn through a mask (LineRun), on threads that join before this returns;
// the last mask is laid over again while the same run comes back.
void TCanvas::Rasterise() {
    RasteriseTo(ops_.size());
    KeepKeyframe(KeyframeSpacing);
}

void TCanvas::RasteriseTo(std::size_t end) {
    if (rasterised_ >= end)
        return;
    std::unordered_map<RectKey, std::size_t, RectKeyHash> lastRectangle;
    for (std::size_t i = rasterised_; i < end; ++i)
        if (ops_[i].kind == TCanvasOp::Kind::Rectangle)
            lastRectangle[KeyOf(ops_[i])] = i;

    QImage& surface = Surface();
    std::optional<QPainter> painter;
    const auto paint = [&]() -> QPainter& {
        if (!painter) {
            painter.emplace(&surface);
            painter->setFont(font_);
        }
        return *painter;
    };
    const QFontMetrics metrics(font_);
    SegmentSet drawn;
    for (std::size_t i = rasterised_; i < end;) {
        const TCanvasOp& op = ops_[i];
        const QColor color = Resolve(op.color);
        switch (op.kind) {
        case TCanvasOp::Kind::Line: {
            LineRun run(color, op.width);
            i = CollectRun(ops_, i, end, run, drawn);
            if (DrawnThroughMask(run)) {
                painter.reset();
                LineRun::LayOver(
                    RunMask(std::move(run), surface.size(), surface.devicePixelRatio()), surface);
            } else {
                QPainter& p = paint();
                p.setPen(QPen(color, op.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                run.Draw(p);
            }
            continue;
        }
        case TCanvasOp::Kind::Rectangle: {
            const auto last = lastRectangle.find(KeyOf(op));
            if (last->second != i && Resolve(ops_[last->second].color).alpha() == 255)
                break;
            QPainter& p = paint();
            p.setPen(QPen(color, op.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::white);
            p.drawRect(QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2)).normalized());
            break;
        }
        case TCanvasOp::Kind::Text: {
            QPainter& p = paint();
            p.setPen(Qt::black);
            p.drawText(op.x1, op.y1 + metrics.ascent(), QString::fromStdString(op.text));
            break;
        }
        }
        ++i;
    }
    rasterised_ = end;
}

// Keeps the image as a picture of the operations it holds (those before rasterised_).
void TCanvas::KeepKeyframe(std::size_t spacing) {
    const std::size_t last = keyframes_.empty() ? 0 : keyframes_.back().ops;
    if (image_.isNull() || rasterised_ < last + spacing ||
        (!keyframes_.empty() && keyframes_.back().ops == rasterised_))
        return;
    // The oldest stays: it is the picture that everything after it was drawn on.
    if (keyframes_.size() == MaxKeyframes)
        keyframes_.erase(keyframes_.begin() + 1);
    // A shallow copy: the image is copied only when the next drawing changes it.
    keyframes_.push_back({rasterised_, image_});
}

void TCanvas::NewGeneration() {
    ++generation_;
    keyframes_.clear();
}

TCanvas::Mark TCanvas::MarkHere() const {
    return {generation_, ops_.size(), penColor_, penWidth_, penX_, penY_};
}

TCanvas::Mark TCanvas::KeepHere() {
    Rasterise();
    KeepKeyframe(0);
    return MarkHere();
}

void TCanvas::Rewind(const Mark& mark) {
    penColor_ = mark.penColor;
    penWidth_ = mark.penWidth;
    penX_ = mark.penX;
    penY_ = mark.penY;
    if (mark.generation != generation_ || mark.ops >= ops_.size())
        return;
    // Only where the dropped drawings were do the pixels change.
    reported_.clear();
    overflow_ = QRect();
    const QFontMetrics metrics(font_);
    for (std::size_t i = mark.ops; i < ops_.size(); ++i)
        Changed(AreaOf(ops_[i], metrics));
    ops_.resize(mark.ops);
    if (rasterised_ > mark.ops) {
        // The image holds drawings past the mark: start again from the latest picture kept
        // before it, or from nothing.
        while (!keyframes_.empty() && keyframes_.back().ops > mark.ops)
            keyframes_.pop_back();
        if (keyframes_.empty()) {
            image_ = QImage();
            rasterised_ = 0;
        } else {
            image_ = keyframes_.back().image;
            rasterised_ = keyframes_.back().ops;
        }
        // Far from the picture kept last, pictures are kept on the way, so that the next steps
        // back start near.
        while (mark.ops - rasterised_ > KeyframeSpacing) {
            RasteriseTo(rasterised_ + KeyframeSpacing);
            KeepKeyframe(KeyframeSpacing);
        }
    }
}

QRect TCanvas::AreaOf(const TCanvasOp& op, const QFontMetrics& metrics) {
    const int pad = op.width + 1;
    switch (op.kind) {
    case TCanvasOp::Kind::Line:
    case TCanvasOp::Kind::Rectangle:
        return QRect(QPoint(op.x1, op.y1), QPoint(op.x2, op.y2))
            .normalized()
            .adjusted(-pad, -pad, pad, pad);
    case TCanvasOp::Kind::Text:
        break;
    }
    return QRect(op.x1, op.y1, metrics.horizontalAdvance(QString::fromStdString(op.text)) + 2,
                 metrics.height() + 2);
}

LineMask TCanvas::RunMask(LineRun run, QSize pixels, qreal devicePixelRatio) {
    const QImage& last = lastRunMask_.image;
    if (run.SameLines(lastRun_) && last.size() == pixels &&
        last.devicePixelRatio() == devicePixelRatio)
        return lastRunMask_;
    LineMask mask;
    for (auto p = prepared_.begin(); p != prepared_.end(); ++p) {
        if (p->pixels == pixels && p->devicePixelRatio == devicePixelRatio &&
            run.SameLines(p->run)) {
            // One not begun yet is drawn here and now.
            if (p->mask.valid())
                mask = p->mask.get();
            prepared_.erase(p);
            break;
        }
    }
    if (mask.image.isNull())
        mask = run.Mask(pixels, devicePixelRatio);
    lastRun_ = std::move(run);
    lastRunMask_ = mask;
    return mask;
}

void TCanvas::Anticipate(const std::function<void(TCanvas&)>& draw, Begin begin) {
    TCanvas scratch;
    scratch.pixels_ = pixels_;
    scratch.devicePixelRatio_ = devicePixelRatio_;
    scratch.font_ = font_;
    scratch.palette_ = palette_;
    draw(scratch);
    // Masks prepared before and not taken are for drawings that did not come, unless this drawing
    // has the same run: that mask is kept, begun or not.
    std::vector<Prepared> before = std::move(prepared_);
    prepared_.clear();
    SegmentSet drawn;
    const std::vector<TCanvasOp>& ops = scratch.ops_;
    for (std::size_t i = 0; i < ops.size();) {
        if (ops[i].kind != TCanvasOp::Kind::Line) {
            ++i;
            continue;
        }
        LineRun run(Resolve(ops[i].color), ops[i].width);
        i = CollectRun(ops, i, ops.size(), run, drawn);
        if (!DrawnThroughMask(run) || (run.SameLines(lastRun_) && !lastRunMask_.image.isNull()))
            continue;
        const auto kept = std::find_if(before.begin(), before.end(), [&](const Prepared& p) {
            return p.pixels == pixels_ && p.devicePixelRatio == devicePixelRatio_ &&
                   run.SameLines(p.run);
        });
        if (kept != before.end()) {
            prepared_.push_back(std::move(*kept));
            before.erase(kept);
        } else {
            prepared_.push_back({std::move(run), pixels_, devicePixelRatio_, {}});
        }
        if (begin == Begin::Now && !prepared_.back().mask.valid())
            BeginMask(prepared_.back());
    }
}

std::size_t TCanvas::BegunMasks() const {
    return static_cast<std::size_t>(std::count_if(
        prepared_.begin(), prepared_.end(), [](const Prepared& p) { return p.mask.valid(); }));
}

void TCanvas::BeginMask(Prepared& prepared) {
    prepared.mask = std::async(std::launch::async, [run = prepared.run, pixels = prepared.pixels,
                                                    ratio = prepared.devicePixelRatio] {
                        return run.Mask(pixels, ratio);
                    }).share();
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    ops_.push_back({TCanvasOp::Kind::Line, penColor_, penWidth_, penX_, penY_, x, y, {}});
    const int pad = penWidth_ + 1;
    Changed(QRect(QPoint(penX_, penY_), QPoint(x, y)).normalized().adjusted(-pad, -pad, pad, pad));
    penX_ = x;
    penY_ = y;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    ops_.push_back({TCanvasOp::Kind::Rectangle, penColor_, penWidth_, x1, y1, x2, y2, {}});
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    const int pad = penWidth_ + 1;
    Changed(r.adjusted(-pad, -pad, pad, pad));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    ops_.push_back({TCanvasOp::Kind::Text, clBlack, penWidth_, x, y, x, y, text});
    const QFontMetrics metrics(font_);
    // Laying the text out to measure it costs more than recording it; with nobody to report to
    // (a scratch canvas), the rest of the row stands for its width.
    const int width = OnChanged ? metrics.horizontalAdvance(QString::fromStdString(text)) + 2
                                : qMax(0, qCeil(pixels_.width() / devicePixelRatio_) - x);
    Changed(QRect(x, y, width, metrics.height() + 2));
}

TCanvas::State TCanvas::Save() {
    Rasterise();
    return {ops_, image_, penColor_, penWidth_, penX_, penY_};
}

void TCanvas::Restore(const State& state) {
    const QRect all(QPoint(0, 0), QSizeF(QSizeF(pixels_) / devicePixelRatio_).toSize());
    ops_ = state.ops;
    image_ = state.image;
    // A state saved at another size is drawn again at this one.
    const bool sameSize = image_.isNull() || image_.size() == pixels_;
    rasterised_ = sameSize ? ops_.size() : 0;
    if (!sameSize)
        image_ = QImage();
    penColor_ = state.penColor;
    penWidth_ = state.penWidth;
    penX_ = state.penX;
    penY_ = state.penY;
    NewGeneration();
    reported_.clear();
    Changed(all);
}

void TCanvas::Wipe() {
    NewGeneration();
    ops_.clear();
    rasterised_ = 0;
    const QRect drawn = std::exchange(drawnBounds_, QRect());
    if (image_.isNull())
        return;
    // Only where something was drawn does the image change.
    const QRect changed = drawn & QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize());
    image_ = QImage();
    if (changed.isEmpty())
        return;
    Changed(changed);
    // Reporting the wiped area is not a drawing.
    drawnBounds_ = QRect();
}
