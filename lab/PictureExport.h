// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class TForm;

// The picture of a graph window for a handout: the part of the canvas that its drawings cover,
// with a small margin, over the window's background and without the controls.
QRect PictureArea(TForm& form);
QImage PictureImage(TForm& form);
// The same part written from the canvas's record of operations: exact and scalable.
QByteArray PictureSvg(TForm& form);
