// SPDX-License-Identifier: GPL-3.0-or-later
// The window toolkit's own rules, on bare forms: which activation handler runs for show, hide and
// close sequences and late window-system events, and what a hide or a cover wipes.
#include "ui/FirstEvent.h"
#include "ui/TApplication.h"
#include "ui/TButton.h"
#include "ui/TComboBox.h"
#include "ui/TDialogs.h"
#include "ui/TForm.h"
#include "ui/TLabel.h"
#include "ui/TMemo.h"
#include "ui/TScreen.h"
#include "ui/TStringGrid.h"
#include "ui/testing/TScriptedDialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class ProbeForm : public TForm {
  public:
    ProbeForm(const std::string& name, std::map<std::string, int>& activations) : TForm(name) {
        OnActivate = [this, &activations] {
            ++activations[Name()];
            // What an activation handler draws stays, whatever the hide before it wiped.
            Canvas()->MoveTo(0, 0);
            Canvas()->LineTo(10, 10);
        };
    }
    TButton* AddButton(const std::string& name) { return Make<TButton>(name); }
    TComboBox* AddCombo(const std::string& name) { return Make<TComboBox>(name); }
    TMemo* AddMemo(const std::string& name) { return Make<TMemo>(name); }
    TLabel* AddLabel(const std::string& name) { return Make<TLabel>(name); }
    TStringGrid* AddGrid(const std::string& name) { return Make<TStringGrid>(name); }
};

// The grid as an item table shows it, cell by cell: the reference for the grid's own table.
void FillItemTable(QTableWidget& table, int size, int headerSize,
                   const std::function<QString(int, int)>& text) {
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    table.horizontalHeader()->setMinimumSectionSize(1);
    table.verticalHeader()->setMinimumSectionSize(1);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table.setWordWrap(false);
    table.setTextElideMode(Qt::ElideNone);
    table.setColumnCount(size);
    table.setRowCount(size);
    for (int i = 0; i < size; ++i) {
        table.setRowHeight(i, headerSize);
        table.setColumnWidth(i, headerSize);
    }
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            if ((row + col) % 7 == 3)
                continue;
            auto* item = new QTableWidgetItem(text(row, col));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (col == 0 || row == 0) {
                item->setBackground(table.palette().button());
                item->setFlags(Qt::ItemIsEnabled);
            }
            table.setItem(row, col, item);
        }
}

// Writes the name of each event of the given types that reaches the object.
class EventLog : public QObject {
  public:
    EventLog(QObject* watched, std::map<QEvent::Type, std::string> names,
             std::vector<std::string>& log)
        : QObject(watched), names_(std::move(names)), log_(log) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (const auto name = names_.find(event->type()); name != names_.end())
            log_.push_back(name->second);
        return QObject::eventFilter(watched, event);
    }

  private:
    std::map<QEvent::Type, std::string> names_;
    std::vector<std::string>& log_;
};

} // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

    std::map<std::string, int> activations;
    ProbeForm* a = nullptr;
    ProbeForm* b = nullptr;
    ProbeForm* c = nullptr;
    TScriptedDialogService* dialogs = nullptr;

    void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

  private slots:
    void init() {
        activations.clear();
        a = new ProbeForm("A", activations);
        b = new ProbeForm("B", activations);
        c = new ProbeForm("C", activations);
        a->SetBounds(100, 100, 800, 600);
        b->SetBounds(150, 150, 300, 200);
        c->SetBounds(100, 100, 800, 600);
        auto scripted = std::make_unique<TScriptedDialogService>();
        dialogs = scripted.get();
        SetDialogService(std::move(scripted));
    }

    void cleanup() {
        delete a;
        delete b;
        delete c;
        activations.clear();
    }

    void showHideSequences_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // Operations: +X shows X, -X hides X. Expected: activation counts of A, B, C.
        QTest::newRow("show one") << "+A"
                                  << "1 0 0";
        QTest::newRow("show twice runs once") << "+A +A"
                                              << "1 0 0";
        QTest::newRow("second window") << "+A +B"
                                       << "1 1 0";
        QTest::newRow("hide the active one") << "+A +B -B"
                                             << "2 1 0";
        QTest::newRow("hide one beneath") << "+A +B -A"
                                          << "1 1 0";
        QTest::newRow("bring back a shown one") << "+A +B +A"
                                                << "2 1 0";
        QTest::newRow("hide the last") << "+A -A"
                                       << "1 0 0";
        QTest::newRow("three deep") << "+A +B +C -C -B"
                                    << "2 2 1";
        QTest::newRow("hide a hidden one") << "+A -B"
                                           << "1 0 0";
    }

    void showHideSequences() {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        const std::map<QString, TForm*> forms{{"A", a}, {"B", b}, {"C", c}};
        for (const QString& step : script.split(' ')) {
            TForm* form = forms.at(step.mid(1));
            if (step.startsWith('+'))
                form->Show();
            else
                form->Hide();
            Settle();
        }
        const QString got =
            QString("%1 %2 %3").arg(activations["A"]).arg(activations["B"]).arg(activations["C"]);
        QCOMPARE(got, expected);
    }

    void lateSystemActivationRunsNothing() {
        a->Show();
        b->Show();
        // The window system reports A active before the toolkit's own activation of B came back.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(a->ClientWidget(), &activate);
        QCOMPARE(activations["A"], 1);
        QCOMPARE(Screen().ActiveForm(), b);
        Settle();
        QCOMPARE(Screen().ActiveForm(), b);
    }

    void systemActivationAfterModalBoxRunsNothing() {
        a->Show();
        b->Show();
        Settle();
        MessageDlg("x", TMsgDlgType::Information, TMsgDlgButtons::OK);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(a->ClientWidget(), &activate);
        QCOMPARE(activations["A"], 1);
        QCOMPARE(activations["B"], 1);
    }

    void userActivationRunsTheHandler() {
        a->Show();
        b->Show();
        Settle();
        QCOMPARE(Screen().ActiveForm(), b);
        // Once the toolkit's own activation has come back, another window's activation is the
        // user's.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(a->ClientWidget(), &activate);
        QCOMPARE(activations["A"], 2);
        QCOMPARE(Screen().ActiveForm(), a);
        QCOMPARE(Screen().StackingOrder().back(), a);
    }

    void mousePressOnAnotherWindowActivatesIt() {
        TButton* button = a->AddButton("ButtonA");
        button->SetBounds(10, 10, 80, 30);
        int clicks = 0;
        button->OnClick = [&] { ++clicks; };
        a->Show();
        b->Show();
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
        QCOMPARE(activations["A"], 2);
        QCOMPARE(clicks, 1);
        QCOMPARE(Screen().ActiveForm(), a);
    }

    void hideWipes() {
        a->Show();
        c->Show(); // c has a's bounds exactly
        b->Show(); // b lies inside both
        Settle();
        for (TForm* form :
             {static_cast<TForm*>(a), static_cast<TForm*>(b), static_cast<TForm*>(c)}) {
            form->Canvas()->Wipe();
            form->Canvas()->MoveTo(1, 1);
            form->Canvas()->LineTo(5, 5);
        }
        // A smaller window closed over larger ones takes nothing with it but its own drawings;
        // the window that becomes active draws once more.
        b->Hide();
        QVERIFY(b->Canvas()->Ops().empty());
        QCOMPARE(a->Canvas()->Ops().size(), size_t(1));
        QCOMPARE(c->Canvas()->Ops().size(), size_t(2));
        // A window of equal bounds wipes the one beneath, before that one's handler draws again.
        c->Hide();
        QVERIFY(c->Canvas()->Ops().empty());
        QCOMPARE(a->Canvas()->Ops().size(), size_t(1));
        QCOMPARE(a->Canvas()->Ops().front().x2, 10);
    }

    void hideWipesWithinAPixel_data() {
        QTest::addColumn<QRect>("beneath");
        QTest::addColumn<bool>("wiped");
        // The window hidden lies at 100, 100 and 800 by 600. Under a scale factor the window
        // system rounds a frame to the program's pixels, so a window put at the same place may
        // come back a pixel larger or smaller on any side.
        QTest::newRow("a pixel wider") << QRect(100, 100, 801, 600) << true;
        QTest::newRow("a pixel left and higher") << QRect(99, 99, 801, 601) << true;
        QTest::newRow("a pixel out on every side") << QRect(99, 99, 802, 602) << true;
        QTest::newRow("two pixels wider") << QRect(100, 100, 802, 600) << false;
        QTest::newRow("two pixels higher") << QRect(100, 98, 800, 602) << false;
        QTest::newRow("moved aside") << QRect(300, 100, 800, 600) << false;
    }

    void hideWipesWithinAPixel() {
        QFETCH(QRect, beneath);
        QFETCH(bool, wiped);
        b->SetBounds(beneath.x(), beneath.y(), beneath.width(), beneath.height());
        b->Show();
        c->Show();
        Settle();
        b->Canvas()->MoveTo(1, 1);
        b->Canvas()->LineTo(5, 5);
        c->Hide();
        // The activation handler draws once after the wipe.
        QCOMPARE(b->Canvas()->Ops().size(), wiped ? size_t(1) : size_t(3));
    }

    void activationAfterHideDrawsOverTheWipe() {
        a->Show();
        c->Show();
        Settle();
        a->Canvas()->MoveTo(0, 0);
        a->Canvas()->LineTo(99, 99);
        c->Hide();
        QCOMPARE(activations["A"], 2);
        QCOMPARE(a->Canvas()->Ops().size(), size_t(1));
        QCOMPARE(a->Canvas()->Ops().front().x2, 10);
    }

    void dialogsDoNotWipe() {
        a->Show();
        a->Canvas()->MoveTo(0, 0);
        a->Canvas()->LineTo(3, 3);
        const size_t before = a->Canvas()->Ops().size();
        MessageDlg("x", TMsgDlgType::Information, TMsgDlgButtons::OK);
        InputBox("caption", "prompt", "1");
        QCOMPARE(a->Canvas()->Ops().size(), before);
    }

    void coverWipe() {
        a->Show();
        b->SetBounds(1000, 800, 100, 100);
        b->Show();
        Settle();
        for (TForm* form : {static_cast<TForm*>(a), static_cast<TForm*>(b)}) {
            form->Canvas()->MoveTo(0, 0);
            form->Canvas()->LineTo(3, 3);
        }
        Screen().CoverWipe(b, QRect(100, 100, 800, 600));
        QVERIFY(a->Canvas()->Ops().empty());
        QVERIFY(b->Canvas()->Ops().empty()); // the caller, even outside the cover
    }

    void canvasRecordsAndPaints() {
        a->Show();
        TCanvas* canvas = a->Canvas();
        canvas->Wipe();
        canvas->SetPenColor(clRed);
        canvas->SetPenWidth(3);
        canvas->Rectangle(48, 48, 52, 52);
        canvas->SetPenColor(clBlack);
        canvas->SetPenWidth(1);
        canvas->MoveTo(10, 100);
        canvas->LineTo(200, 100);
        canvas->TextOut(20, 20, "7");
        const std::vector<TCanvasOp> expected{
            {TCanvasOp::Kind::Rectangle, clRed, 3, 48, 48, 52, 52, {}},
            {TCanvasOp::Kind::Line, clBlack, 1, 10, 100, 200, 100, {}},
            {TCanvasOp::Kind::Text, clBlack, 1, 20, 20, 20, 20, "7"},
        };
        QCOMPARE(canvas->Ops().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            QVERIFY(canvas->Ops()[i] == expected[i]);
        const QImage shot = a->ClientWidget()->grab().toImage();
        QCOMPARE(shot.pixelColor(100, 100), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(48, 50), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(100, 300), a->ClientWidget()->palette().color(QPalette::Window));
    }

    // The grid keeps its texts in a table of its own; it must look like the item table it
    // replaced: header background, empty cells, the current cell, and sizes kept when it grows;
    // whether its cells are given one by one or from a function.
    void gridLooksLikeAnItemTable_data() {
        QTest::addColumn<bool>("fromFunction");
        QTest::newRow("cell by cell") << false;
        QTest::newRow("from a function") << true;
    }

    void gridLooksLikeAnItemTable() {
        QFETCH(bool, fromFunction);
        constexpr int Size = 9, Cell = 35;
        const auto text = [](int row, int col) {
            return row == 0   ? QString::number(col)
                   : col == 0 ? QString::number(row)
                              : QString("%1,5").arg(row * col);
        };
        TStringGrid* grid = a->AddGrid("StringGrid1");
        grid->SetBounds(10, 10, 250, 220);
        grid->BeginUpdate();
        grid->SetColCount(3);
        grid->SetRowCount(3);
        for (int i = 0; i < 3; ++i) {
            grid->SetRowHeight(i, Cell);
            grid->SetColWidth(i, Cell);
        }
        // Grown after the first sizes were set: those stay.
        grid->SetColCount(Size);
        grid->SetRowCount(Size);
        for (int i = 3; i < Size; ++i) {
            grid->SetRowHeight(i, Cell);
            grid->SetColWidth(i, Cell);
        }
        for (int row = 0; row < Size; ++row)
            for (int col = 0; col < Size; ++col)
                if ((row + col) % 7 != 3 && (!fromFunction || row == 0 || col == 0))
                    grid->SetCell(col, row, text(row, col).toStdString());
        if (fromFunction)
            grid->SetCellTexts(1, 1, Size - 1, Size - 1, [&text](int col, int row) {
                return (row + col) % 7 == 3 ? std::string() : text(row, col).toStdString();
            });
        grid->EndUpdate();
        a->Show();
        Settle();
        QCOMPARE(grid->Cell(3, 1), std::string("3,5"));
        QCOMPARE(grid->Cell(2, 1), std::string(""));
        QCOMPARE(grid->RowHeight(1), Cell);

        QTableWidget reference(grid->Widget()->parentWidget());
        reference.setGeometry(grid->Widget()->geometry());
        FillItemTable(reference, Size, Cell, text);
        reference.show();
        auto* view = static_cast<QTableView*>(grid->Widget());
        // Focus would frame the current cell: the form gives its first control the focus.
        view->clearFocus();
        for (QTableView* table : {static_cast<QTableView*>(&reference), view})
            table->setCurrentIndex(table->model()->index(2, 3));
        Settle();
        const QImage expected = reference.grab().toImage();
        const QImage actual = view->grab().toImage();
        QCOMPARE(actual.size(), expected.size());
        QVERIFY(actual == expected);
    }

    // Texts from a function are made as the grid shows or reads each cell, and a cell set or
    // lost afterwards is what it would be had every text been set.
    void gridTextsFromAFunction() {
        constexpr int Size = 101;
        TStringGrid* grid = a->AddGrid("StringGrid1");
        grid->SetBounds(10, 10, 360, 220);
        int asked = 0;
        const auto fill = [&](const std::string& mark) {
            grid->BeginUpdate();
            grid->SetColCount(Size);
            grid->SetRowCount(Size);
            for (int i = 0; i < Size; ++i) {
                grid->SetColWidth(i, 35);
                grid->SetRowHeight(i, 35);
            }
            grid->SetCellTexts(1, 1, Size - 1, Size - 1, [&asked, mark](int col, int row) {
                ++asked;
                return mark + std::to_string(col) + ":" + std::to_string(row);
            });
            grid->EndUpdate();
        };
        fill("a");
        a->Show();
        Settle();
        // Only the cells on screen, some dozens of the 10 000.
        QVERIFY2(asked > 0 && asked < 200, qPrintable(QString::number(asked)));
        QCOMPARE(grid->Cell(100, 7), std::string("a100:7"));
        QCOMPARE(grid->Cell(0, 7), std::string(""));
        grid->SetCell(3, 4, "own");
        QCOMPARE(grid->Cell(3, 4), std::string("own"));
        // Filled again: every cell, read before or not, set before or not, takes the new text.
        fill("b");
        QCOMPARE(grid->Cell(100, 7), std::string("b100:7"));
        QCOMPARE(grid->Cell(3, 4), std::string("b3:4"));
        QCOMPARE(grid->Cell(1, 1), std::string("b1:1"));
        // Cells lost by shrinking come back empty.
        grid->SetColCount(5);
        grid->SetRowCount(5);
        grid->SetColCount(8);
        grid->SetRowCount(8);
        QCOMPARE(grid->Cell(4, 4), std::string("b4:4"));
        QCOMPARE(grid->Cell(6, 2), std::string(""));
        QCOMPARE(grid->Cell(2, 6), std::string(""));
        // Outside the grid, nothing.
        QCOMPARE(grid->Cell(8, 1), std::string(""));
    }

    void comboChangeRunsOnlyForTheUser() {
        TComboBox* combo = a->AddCombo("ComboBox1");
        int changes = 0;
        combo->OnChange = [&] { ++changes; };
        combo->SetText("0");
        combo->Clear();
        for (const char* item : {"1", "2", "3"})
            combo->AddItem(item);
        QCOMPARE(changes, 0);
        QCOMPARE(combo->Text(), std::string());
        combo->UserPick(1);
        combo->UserPick(1);
        QCOMPARE(changes, 2);
        QCOMPARE(combo->Text(), std::string("2"));
        combo->UserType("1");
        QCOMPARE(combo->Text(), std::string("1"));
        QCOMPARE(changes, 3);
    }

    // The chooser's box is made editable by its own field, and its list is made when first
    // opened: box and list must look as those of a box made editable first, as Qt's own is.
    void comboLooksLikeAnEditableBox() {
        TComboBox* combo = a->AddCombo("ComboBox1");
        combo->SetBounds(10, 10, 33, 21);
        QComboBox reference(a->ClientWidget());
        reference.setEditable(true);
        reference.setLineEdit(new QLineEdit);
        reference.setCompleter(nullptr);
        reference.setMaxVisibleItems(20);
        reference.setGeometry(10, 40, 33, 21);
        reference.show();
        for (int i = 1; i <= 30; ++i) {
            combo->AddItem(std::to_string(i));
            reference.addItem(QString::number(i));
        }
        reference.setCurrentIndex(-1);
        reference.setEditText(QString());
        auto* box = static_cast<QComboBox*>(combo->Widget());
        QVERIFY(box->isEditable());
        a->Show();
        QVERIFY(QTest::qWaitForWindowExposed(a->ClientWidget()));
        box->clearFocus();
        reference.clearFocus();
        Settle();
        QVERIFY(box->grab().toImage() == reference.grab().toImage());
        // The list as it opens: its size and pixels, nothing if it does not open.
        const auto list = [this](QComboBox* b) {
            b->showPopup();
            QWidget* popup = b->view()->window();
            QImage shot;
            if (QTest::qWaitForWindowExposed(popup)) {
                Settle();
                shot = popup->grab().toImage();
            }
            b->hidePopup();
            return shot;
        };
        const QImage shot = list(box);
        QVERIFY(!shot.isNull());
        QVERIFY(shot == list(&reference));
    }

    // A label is as wide as its caption in its font, however its window came to show it: its
    // bounds read while the window is hidden, the window shown with nothing read, a caption
    // changed once shown (measured before the label next paints); bounds set after a caption
    // are kept, as they came last. A caption that a button's handler changes, once or again and
    // again, fits when the handler returns, when the handler reads the bounds, and when the
    // handler shows a box (the windows under a box repaint).
    void labelFitsItsCaption_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("read while hidden") << "read";
        QTest::newRow("shown unread") << "show";
        QTest::newRow("caption changed once shown") << "shown";
        QTest::newRow("bounds set after the caption") << "bounds";
        QTest::newRow("captions in a handler") << "handler";
        QTest::newRow("bounds read in a handler") << "handler read";
        QTest::newRow("a box shown by a handler") << "handler box";
    }
    void labelFitsItsCaption() {
        QFETCH(QString, way);
        const bool inHandler = way.startsWith("handler");
        TLabel* label = a->AddLabel("Label1");
        label->SetBounds(20, 30, 5, 5);
        label->SetFontPixelSize(19);
        const std::string last = "длина пути";
        label->SetCaption(way == "shown" || inHandler ? "x" : last);
        if (way == "bounds")
            label->SetBounds(40, 50, 300, 60);
        QFont font = label->Widget()->font();
        font.setPixelSize(19);
        const QFontMetrics metrics(font);
        const QRect fitted(20, 30, metrics.horizontalAdvance(QString::fromStdString(last)) + 1,
                           metrics.height());
        const QRect expected = way == "bounds" ? QRect(40, 50, 300, 60) : fitted;
        if (way == "read")
            QCOMPARE(QRect(label->Left(), label->Top(), label->Width(), label->Height()), expected);
        a->Show();
        QVERIFY(QTest::qWaitForWindowExposed(a->ClientWidget()));
        if (way == "shown") {
            struct PaintWatch : QObject {
                QRect painted;
                bool eventFilter(QObject* watched, QEvent* event) override {
                    if (event->type() == QEvent::Paint && painted.isNull())
                        painted = static_cast<QWidget*>(watched)->geometry();
                    return false;
                }
            } watch;
            label->Widget()->installEventFilter(&watch);
            label->SetCaption(last);
            QTRY_VERIFY(!watch.painted.isNull());
            QCOMPARE(watch.painted, expected);
        }
        if (inHandler) {
            struct BoxWatch : TDialogService {
                QWidget* label = nullptr;
                QRect atBox;
                TModalResult ShowMessage(const std::string&, TMsgDlgType, TMsgDlgButtons) override {
                    atBox = label->geometry();
                    return TModalResult::OK;
                }
                std::optional<std::string> AskText(const std::string&, const std::string&,
                                                   const std::string&) override {
                    return std::nullopt;
                }
            };
            auto service = std::make_unique<BoxWatch>();
            BoxWatch* box = service.get();
            box->label = label->Widget();
            SetDialogService(std::move(service));
            TButton* button = a->AddButton("Button1");
            QRect read;
            button->OnClick = [&] {
                for (const char* caption : {"xx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "y"})
                    label->SetCaption(caption);
                label->SetCaption(last);
                if (way == "handler read")
                    read = QRect(label->Left(), label->Top(), label->Width(), label->Height());
                if (way == "handler box")
                    MessageDlg("готово", TMsgDlgType::Information, TMsgDlgButtons::OK);
            };
            button->Click();
            if (way == "handler read")
                QCOMPARE(read, expected);
            if (way == "handler box")
                QCOMPARE(box->atBox, expected);
        }
        QCOMPARE(label->Widget()->geometry(), expected);
        QCOMPARE(QRect(label->Left(), label->Top(), label->Width(), label->Height()), expected);
    }

    // A window's memo is given its lines at start-up, long before the window is shown: the text
    // box shows the last lines given, and lines given once it is shown show at once.
    void memoShowsTheLinesGivenWhileHidden() {
        TMemo* memo = a->AddMemo("Memo1");
        memo->SetBounds(10, 10, 200, 100);
        memo->SetLines({"первая"});
        memo->SetLines({"вторая", "третья"});
        QCOMPARE(memo->Lines(), (std::vector<std::string>{"вторая", "третья"}));
        a->Show();
        QVERIFY(QTest::qWaitForWindowExposed(a->ClientWidget()));
        const auto* edit = static_cast<const QPlainTextEdit*>(memo->Widget());
        QCOMPARE(edit->toPlainText(), QString::fromUtf8("вторая\nтретья"));
        memo->SetLines({"четвёртая"});
        QCOMPARE(edit->toPlainText(), QString::fromUtf8("четвёртая"));
        QCOMPARE(memo->Lines(), std::vector<std::string>{"четвёртая"});
    }

    // A lab computer starts with nothing on the clipboard: each way of pasting into a memo leaves
    // it as it was, and the program running.
    void pasteWithAnEmptyClipboardChangesNothing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+V") << "ctrl+v";
        QTest::newRow("Shift+Insert") << "shift+insert";
        QTest::newRow("middle click") << "middle";
        QTest::newRow("context menu") << "menu";
    }
    void pasteWithAnEmptyClipboardChangesNothing() {
        QFETCH(QString, way);
        TMemo* memo = a->AddMemo("Memo1");
        memo->SetBounds(10, 10, 200, 100);
        memo->SetLines({"легенда"});
        a->Show();
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        QGuiApplication::clipboard()->setMimeData(new QMimeData, QClipboard::Selection);
        QWidget* edit = memo->Widget();
        edit->setFocus();
        if (way == "ctrl+v")
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        else if (way == "shift+insert")
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        else if (way == "middle")
            QTest::mouseClick(edit->findChild<QWidget*>("qt_scrollarea_viewport"), Qt::MiddleButton,
                              {}, QPoint(20, 20));
        else
            QVERIFY(QMetaObject::invokeMethod(edit, "paste"));
        QCOMPARE(memo->Lines(), std::vector<std::string>{"легенда"});
        // What is on the clipboard is still pasted.
        QGuiApplication::clipboard()->setText("x");
        QVERIFY(QMetaObject::invokeMethod(edit, "paste"));
        QCOMPARE(memo->Lines().size(), size_t(1));
        QVERIFY(memo->Lines()[0].find('x') != std::string::npos);
    }

    // The wheel goes to the control that has the keyboard focus: a turn over a combo box that has
    // not got it changes nothing.
    void comboTakesTheWheelOnlyWithTheFocus() {
        TComboBox* combo = a->AddCombo("ComboBox1");
        TButton* other = a->AddButton("Button1");
        combo->SetBounds(10, 10, 100, 21);
        other->SetBounds(10, 50, 100, 30);
        for (const char* item : {"1", "2", "3"})
            combo->AddItem(item);
        combo->UserPick(0);
        int changes = 0;
        combo->OnChange = [&] { ++changes; };
        a->Show();
        QVERIFY(QTest::qWaitForWindowExposed(a->ClientWidget()));
        other->Widget()->setFocus();
        const auto turn = [&] {
            QWidget* box = combo->Widget();
            const QPointF at(box->width() / 2.0, box->height() / 2.0);
            QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        };
        turn();
        QCOMPARE(combo->Text(), std::string("1"));
        QCOMPARE(changes, 0);
        QVERIFY(!combo->Widget()->hasFocus());
        combo->Widget()->setFocus();
        turn();
        QCOMPARE(combo->Text(), std::string("2"));
    }

    // A graph's load grows the grid and sizes all its sections at once: its cells repaint once,
    // not once for the fill and again when Qt's views catch up with the new sizes.
    void gridGrownInOneUpdateRepaintsOnce() {
        TStringGrid* grid = a->AddGrid("StringGrid1");
        grid->SetBounds(10, 10, 360, 220);
        a->Show();
        QVERIFY(QTest::qWaitForWindowExposed(a->ClientWidget()));
        Settle();
        auto* view = static_cast<QAbstractScrollArea*>(grid->Widget());
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        std::vector<QWidget*> viewports{view->viewport()};
        for (auto* part : view->findChildren<QAbstractScrollArea*>())
            if (part->isVisible())
                viewports.push_back(part->viewport());
        for (QWidget* viewport : viewports)
            viewport->installEventFilter(&counter);
        const int n = 100;
        grid->BeginUpdate();
        grid->SetColCount(n + 1);
        grid->SetRowCount(n + 1);
        for (int i = 0; i <= n; ++i) {
            grid->SetColWidth(i, 35);
            grid->SetRowHeight(i, 35);
        }
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j)
                grid->SetCell(i, j, std::to_string(i * j));
        grid->EndUpdate();
        for (int i = 0; i < 10; ++i)
            Settle();
        QCOMPARE(counter.paints, int(viewports.size()));
        QVERIFY(grid->HorizontalScrollBarShown());
        QCOMPARE(grid->ColWidth(n), 35);
    }

    // The grid's first row and column stay where they are however far its cells are scrolled.
    void gridHeadersStayWhenScrolled() {
        TStringGrid* grid = a->AddGrid("StringGrid1");
        const int n = 12;
        grid->SetColCount(n + 1);
        grid->SetRowCount(n + 1);
        for (int i = 0; i <= n; ++i) {
            grid->SetColWidth(i, 35);
            grid->SetRowHeight(i, 35);
        }
        for (int i = 1; i <= n; ++i) {
            grid->SetCell(0, i, std::to_string(i));
            grid->SetCell(i, 0, std::to_string(i));
            for (int j = 1; j <= n; ++j)
                grid->SetCell(i, j, "0");
        }
        grid->SetBounds(10, 10, 360, 220);
        a->Show();
        QVERIFY(QTest::qWaitForWindowExposed(a->ClientWidget()));
        QVERIFY(grid->HorizontalScrollBarShown());
        QVERIFY(grid->VerticalScrollBarShown());
        QWidget* widget = grid->Widget();
        const QImage before = widget->grab().toImage();
        auto* view = static_cast<QAbstractScrollArea*>(widget);
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QImage after = widget->grab().toImage();
        const QColor header = widget->palette().color(QPalette::Button);
        // A header cell of the first column and one of the first row: still the header's colour.
        const int frame = view->frameWidth();
        QCOMPARE(before.pixelColor(frame + 3, frame + 100), header);
        QCOMPARE(after.pixelColor(frame + 3, frame + 100), header);
        QCOMPARE(after.pixelColor(frame + 150, frame + 3), header);
        // The cells moved under them: the last row and column are in view.
        const QModelIndex last = static_cast<QTableView*>(widget)->indexAt(
            QPoint(view->viewport()->width() - 5, view->viewport()->height() - 5));
        QCOMPARE(last.row(), n);
        QCOMPARE(last.column(), n);
    }

    // The program shows its main menu and makes its other windows after the menu's first paint;
    // whatever could reach a handler before then must find them made.
    void workAfterFirstPaintComesFirst_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("nothing: after the paint") << "" << QStringList{"paint", "work"};
        QTest::newRow("a mouse press") << "press" << QStringList{"work", "press", "paint"};
        QTest::newRow("a key press") << "key" << QStringList{"work", "key", "paint"};
        QTest::newRow("a timer") << "timer" << QStringList{"work", "timer", "paint"};
        QTest::newRow("a queued call") << "call" << QStringList{"work", "call", "paint"};
    }
    void workAfterFirstPaintComesFirst() {
        QFETCH(QString, before);
        QFETCH(QStringList, order);
        std::vector<std::string> log;
        int runs = 0;
        TButton* button = a->AddButton("Button1");
        AfterFirstPaint(a->ClientWidget(), [&] {
            log.push_back("work");
            ++runs;
        });
        new EventLog(a->ClientWidget(), {{QEvent::Paint, "paint"}}, log);
        new EventLog(button->Widget(),
                     {{QEvent::MouseButtonPress, "press"}, {QEvent::KeyPress, "key"}}, log);
        if (before == "press") {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button->Widget(), &press);
        } else if (before == "key") {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
            QCoreApplication::sendEvent(button->Widget(), &key);
        } else if (before == "timer") {
            bool fired = false;
            QTimer::singleShot(1, [&] {
                log.push_back("timer");
                fired = true;
            });
            QTRY_VERIFY(fired);
        } else if (before == "call") {
            QMetaObject::invokeMethod(
                button->Widget(), [&] { log.push_back("call"); }, Qt::QueuedConnection);
            QCoreApplication::sendPostedEvents();
        }
        a->Show();
        QVERIFY(QTest::qWaitForWindowExposed(a->ClientWidget()));
        QTRY_VERIFY(runs == 1 && std::count(log.begin(), log.end(), "paint") > 0);
        log.erase(std::unique(log.begin(), log.end()), log.end());
        QStringList seen;
        for (const std::string& entry : log)
            seen << QString::fromStdString(entry);
        QCOMPARE(seen, order);
        // Only the first paint counts.
        a->ClientWidget()->repaint();
        Settle();
        QCOMPARE(runs, 1);
    }

    void accessibleNameFollowsCaption() {
        TButton* button = a->AddButton("Button7");
        button->SetCaption("Полустатические СД");
        QCOMPARE(button->Widget()->objectName(), QString("Button7"));
        QCOMPARE(button->Widget()->accessibleName(), QString("Полустатические СД"));
        button->SetCaption("x");
        QCOMPARE(button->Widget()->accessibleName(), QString("x"));
    }

    void scriptedDialogsRecordAndAnswer() {
        dialogs->PlanAnswer(TModalResult::Yes);
        QCOMPARE(MessageDlg("q?", TMsgDlgType::Custom, TMsgDlgButtons::YesNo), TModalResult::Yes);
        QCOMPARE(MessageDlg("q?", TMsgDlgType::Custom, TMsgDlgButtons::YesNo), TModalResult::No);
        dialogs->PlanInput(std::string("42"));
        QCOMPARE(InputBox("c", "p", "1"), std::string("42"));
        QCOMPARE(InputBox("c", "p", "1"), std::string("1")); // cancelled: the default
        QCOMPARE(dialogs->Records().size(), size_t(4));
        QCOMPARE(dialogs->Records()[0].caption, std::string("toolkit test"));
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv, "toolkit test");
    ToolkitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ToolkitTest.moc"
