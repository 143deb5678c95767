#include "ui/TLabel.h"

#include <QLabel>

TLabel::TLabel(TForm* owner, const std::string& name)
    : TControl(owner, name, new QLabel), label_(static_cast<QLabel*>(Widget())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setFocusPolicy(Qt::NoFocus);
    Fit();
}

void TLabel::SetCaption(const std::string& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    label_->setText(QString::fromStdString(caption));
    SetAccessibleText(caption);
    Fit();
}

void TLabel::SetFontPixelSize(int pixels) {
    QFont font = label_->font();
    font.setPixelSize(pixels);
    label_->setFont(font);
    Fit();
}

void TLabel::SetFocusControl(TControl* control) {
    label_->setBuddy(control ? control->Widget() : nullptr);
}

int TLabel::FontPixelSize() const {
    return label_->font().pixelSize();
}

void TLabel::Fit() {
    const QFontMetrics metrics(label_->font());
    const int width = caption_.empty() ? 0 : metrics.horizontalAdvance(label_->text()) + 1;
    SetBounds(Left(), Top(), width, metrics.height());
}
