// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialog service's boxes as a student meets them: Qt's own button texts in Russian
// (qtbase_ru, loaded by the application at start-up), the text and buttons readable by a screen
// reader, and the answer the keys and buttons give.
#include "ui/TApplication.h"
#include "ui/TDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

Q_DECLARE_METATYPE(TMsgDlgType)
Q_DECLARE_METATYPE(TMsgDlgButtons)
Q_DECLARE_METATYPE(TModalResult)

namespace {

// What the student does in the box once it is up.
enum class Answer { Return, Escape, ClickFirst, ClickLast };

struct BoxSeen {
    QString title;
    QStringList labels;        // the texts of the box's labels, as a screen reader reads them
    QStringList buttons;       // the buttons' texts without the mnemonic marker, left to right
    QStringList spokenButtons; // the buttons' accessible names
    QRect frame;               // where the box stands on the screen
};

// Whether the box stands in the middle of the screen and is wide enough for its caption: a title
// bar draws the caption in bold beside the window menu and three buttons.
void CheckPlaceAndWidth(const BoxSeen& seen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2((seen.frame.center() - screen.center()).manhattanLength() <= 2,
             qPrintable(QString("box at %1,%2").arg(seen.frame.x()).arg(seen.frame.y())));
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int caption = QFontMetrics(bold).horizontalAdvance(seen.title) + 100;
    QVERIFY2(seen.frame.width() >= caption,
             qPrintable(QString("%1 wide for %2").arg(seen.frame.width()).arg(caption)));
}

QString Spoken(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Runs `show`, which opens a modal box; once the box is up, records it, types into its text
// field if there is one, and answers. The box must come up within the bound.
BoxSeen WhileModal(const std::function<void()>& show, Answer answer, const QString& typed = {}) {
    BoxSeen seen;
    bool handled = false;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (waited.elapsed() > 10000)
                poll.stop();
            return;
        }
        poll.stop();
        handled = true;
        seen.title = box->windowTitle();
        seen.frame = box->frameGeometry();
        for (QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                seen.labels << Spoken(label);
        QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(),
                  [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        for (QPushButton* button : buttons) {
            seen.buttons << QString(button->text()).remove(QLatin1Char('&'));
            seen.spokenButtons << Spoken(button);
        }
        if (auto* field = box->findChild<QLineEdit*>(); field && !typed.isNull()) {
            field->selectAll();
            QTest::keyClicks(field, typed);
        }
        switch (answer) {
        case Answer::Return:
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            break;
        case Answer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case Answer::ClickFirst:
            buttons.first()->click();
            break;
        case Answer::ClickLast:
            buttons.last()->click();
            break;
        }
    });
    poll.start();
    show();
    if (!handled)
        qWarning("no modal box came up");
    return seen;
}

} // namespace

class RussianDialogsTest : public QObject {
    Q_OBJECT

    // The window that asks stands off the middle of the screen, as the main menu does on a large
    // screen: the boxes do not centre on it.
    QWidget asking;

  private slots:

    void initTestCase() {
        SetDialogService(std::make_unique<TRealDialogService>());
        asking.setGeometry(0, 0, 200, 150);
        asking.show();
        asking.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&asking));
    }

    void messageBoxes_data() {
        QTest::addColumn<TMsgDlgType>("type");
        QTest::addColumn<TMsgDlgButtons>("buttons");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<TModalResult>("result");
        const QStringList yesNo{"Да", "Нет"};
        const QString app = QString::fromStdString(ApplicationTitle());
        QTest::newRow("information, Return")
            << TMsgDlgType::Information << TMsgDlgButtons::OK << int(Answer::Return) << "Информация"
            << QStringList{"OK"} << TModalResult::OK;
        QTest::newRow("error, Escape")
            << TMsgDlgType::Error << TMsgDlgButtons::OK << int(Answer::Escape) << "Ошибка"
            << QStringList{"OK"} << TModalResult::OK;
        QTest::newRow("question, Return takes the default Yes")
            << TMsgDlgType::Custom << TMsgDlgButtons::YesNo << int(Answer::Return) << app << yesNo
            << TModalResult::Yes;
        QTest::newRow("question, Escape is No")
            << TMsgDlgType::Custom << TMsgDlgButtons::YesNo << int(Answer::Escape) << app << yesNo
            << TModalResult::No;
        QTest::newRow("question, the No button")
            << TMsgDlgType::Custom << TMsgDlgButtons::YesNo << int(Answer::ClickLast) << app
            << yesNo << TModalResult::No;
    }

    void messageBoxes() {
        QFETCH(TMsgDlgType, type);
        QFETCH(TMsgDlgButtons, buttons);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        QFETCH(TModalResult, result);
        const std::string text = "Вы уверены что хотите выйти из программы?";
        TModalResult got = TModalResult::Cancel;
        const BoxSeen seen =
            WhileModal([&] { got = MessageDlg(text, type, buttons); }, Answer(answer));
        QCOMPARE(seen.title, title);
        QVERIFY2(seen.labels.contains(QString::fromStdString(text)),
                 qPrintable(seen.labels.join('|')));
        QCOMPARE(seen.buttons, texts);
        QCOMPARE(seen.spokenButtons, texts);
        CheckPlaceAndWidth(seen);
        QCOMPARE(got, result);
    }

    void inputBox_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed and confirmed") << int(Answer::Return) << "42"
                                             << "42";
        QTest::newRow("OK keeps the default") << int(Answer::ClickFirst) << QString() << "1";
        QTest::newRow("cancelled gives the default") << int(Answer::Escape) << "42"
                                                     << "1";
    }

    void inputBox() {
        QFETCH(int, answer);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        std::string got;
        const BoxSeen seen =
            WhileModal([&] { got = InputBox("Введите целое число", "новый элемент", "1"); },
                       Answer(answer), typed);
        QCOMPARE(seen.title, QString("Введите целое число"));
        QCOMPARE(seen.labels, QStringList{"новый элемент"});
        QCOMPARE(seen.buttons, (QStringList{"OK", "Отмена"}));
        QCOMPARE(seen.spokenButtons, (QStringList{"OK", "Отмена"}));
        CheckPlaceAndWidth(seen);
        QCOMPARE(QString::fromStdString(got), result);
    }
};

int main(int argc, char** argv) {
    // The application loads Qt's Russian translation as the program does.
    TApplication application(argc, argv, "Структуры данных");
    RussianDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RussianDialogsTest.moc"
