// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <QImage>

#include <string>

class PictureWidget;

// A picture shown in a box: scaled down proportionally to fit, anchored at the top-left corner,
// with its white background transparent so that only the lines show on the form.
class TImage : public TControl {
  public:
    TImage(TForm* owner, const std::string& name);
    ~TImage() override;

    void SetPicture(const QImage& picture);
    // The rectangle, in the control's coordinates, that the picture is drawn into.
    QRect DrawnRect() const;

  private:
    PictureWidget* picture_;
};
