// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window set with one font family installed alone (Liberation Sans, DejaVu Sans or Noto
// Sans, as a computer with only one of them has): every button's caption fits inside its bevel,
// no label runs under the control beside it, and a memo either shows all its text or has a scroll
// bar. The family is chosen by a fontconfig file of the test's own, written before the application
// starts: the first argument names it.
#include "tests/support/WindowSetTest.h"
#include "ui/CaptionButton.h"
#include "ui/FormWindow.h"
#include "ui/TForm.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FontSet {
    const char* family; // what the program's font must resolve to
    const char* folder; // the Debian package's font folder
};

const std::map<std::string, FontSet> FontSets = {
    {"liberation", {"Liberation Sans", "/usr/share/fonts/truetype/liberation2"}},
    {"dejavu", {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu"}},
    {"noto", {"Noto Sans", "/usr/share/fonts/truetype/noto"}},
};

const FontSet* chosen = nullptr;

// The system's fontconfig setup with every font file refused but those of the chosen folder. The
// patterns name files by their dotted names: fontconfig applies them to the folders it scans too.
bool UseFontsOf(const FontSet& set, const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig>\n"
                              "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                              "  <cachedir>%1</cachedir>\n"
                              "  <selectfont>\n"
                              "    <acceptfont><glob>%2/*.*</glob></acceptfont>\n"
                              "    <rejectfont><glob>/*.*</glob></rejectfont>\n"
                              "  </selectfont>\n"
                              "</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("cache")), QString::fromUtf8(set.folder))
                   .toUtf8());
    file.close();
    return ::setenv("FONTCONFIG_FILE", QFile::encodeName(path).constData(), 1) == 0;
}

QString Where(const QWidget* w) {
    return w->window()->objectName() + " / " + w->objectName();
}

QString Size(const QRect& r) {
    return QString("%1x%2").arg(r.width()).arg(r.height());
}

// The program's own windows; the checks show each once, so that its activation lays it out and
// sets its captions.
std::vector<FormWindow*> Forms() {
    std::vector<FormWindow*> forms;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormWindow*>(top))
            forms.push_back(form);
    return forms;
}

bool IsInputControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

} // namespace

class FontSetsTest : public QObject {
    Q_OBJECT

    // Runs the check on every window of the set while it is shown.
    template <class Check> void OnEveryWindow(Check check) {
        for (FormWindow* window : Forms()) {
            window->Form()->Show();
            windowset::Settle();
            check(window);
            windowset::ResetToMainMenu();
        }
    }

  private slots:
    void theFamilyIsTheOneInstalled() {
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString::fromUtf8(chosen->family));
    }

    void everyCaptionFitsItsButton() {
        QStringList faults;
        OnEveryWindow([&](FormWindow* window) {
            for (const CaptionButton* b : window->findChildren<CaptionButton*>()) {
                if (b->Caption().isEmpty())
                    continue;
                if (!b->CaptionArea().contains(b->CaptionBounds()))
                    faults << Where(b) + " «" + b->Caption() + "» needs " +
                                  Size(b->CaptionBounds()) + " of " + Size(b->CaptionArea());
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void noLabelRunsUnderAControl() {
        QStringList faults;
        OnEveryWindow([&](FormWindow* window) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->parentWidget() != window ||
                    label->text().isEmpty())
                    continue;
                if (!window->rect().contains(label->geometry()))
                    faults << Where(label) + " «" + label->text() + "» leaves the window";
                for (const QObject* child : window->children()) {
                    const auto* other = qobject_cast<const QWidget*>(child);
                    if (other && other != label && other->isVisible() && IsInputControl(other) &&
                        label->geometry().intersects(other->geometry()))
                        faults << Where(label) + " «" + label->text() + "» under " +
                                      other->objectName();
                }
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void everyMemoShowsAllItsTextOrScrolls() {
        QStringList faults;
        OnEveryWindow([&](FormWindow* window) {
            for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>()) {
                if (!memo->isVisible() || memo->window() != window)
                    continue;
                const QScrollBar* bar = memo->verticalScrollBar();
                if (bar->maximum() > 0 && !bar->isVisible())
                    faults << Where(memo) + " hides " + QString::number(bar->maximum()) +
                                  " lines without a scroll bar";
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

int main(int argc, char** argv) {
    if (argc < 2 || FontSets.count(argv[1]) == 0) {
        std::fprintf(stderr, "usage: %s liberation|dejavu|noto [Qt Test options]\n", argv[0]);
        return 2;
    }
    chosen = &FontSets.at(argv[1]);
    if (!QDir(QString::fromUtf8(chosen->folder)).exists()) {
        std::fprintf(stderr, "%s is missing: scripts/test installs the font packages\n",
                     chosen->folder);
        return 1;
    }
    const QTemporaryDir dir;
    if (!dir.isValid() || !UseFontsOf(*chosen, dir))
        return 1;
    // The font set's name is the test's, not Qt Test's.
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    FontSetsTest test;
    return windowset::Run(test, count, args.data());
}

#include "FontSetsTest.moc"
