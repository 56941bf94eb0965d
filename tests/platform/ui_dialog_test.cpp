// The window-system layer: dialogs built from templates and driven by id.
#include "platform/ui/ui_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/charset.h"
#include "platform/ui/ui_services.h"
#include "tests/support/qt_app.h"

namespace {

// sendEvent delivers at once and straight to the widget, so the effect is complete when this
// returns and does not depend on which window the desktop has activated.
void Key(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// A press and release of the left button, by default on the widget's left
// part, where a radio button has its mark.
void MouseClick(QWidget* widget, QPointF at = {}) {
  // A null point, which is also (0, 0), selects the default place; a click on that exact corner
  // cannot be asked for.
  if (at.isNull()) at = QPointF(6, widget->height() / 2.0);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The buttons argument tells what is held after the event: the left button on the press, none
    // on the release.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

// Sends one event per character with the text set and no key code, so an edit field applies its
// length limit to each character in turn, as it would with real typing.
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

// Runs the event loop until done() holds or the time is up. It does not report which of the two
// happened, so callers check the condition themselves afterwards.
template <typename Done>
void WaitFor(Done done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

using K = ControlKind;

// The last value of edit 10 is its limit of 5 characters. A group-start style opens a new radio
// group, so 30 and 31 belong together while 32 and 33 stand alone. 32 lacks the auto style and
// changes by program alone; 33 just indicates.
constexpr ControlTemplate kControls[] = {
    {10, K::kEdit, "", 0, 0, 1, 1, kStyleNone, 5},
    {11, K::kLabel, "Wert", 1, 0},
    {20, K::kList, "", 2, 0, 1, 1, kStyleSorted},
    {21, K::kList, "", 2, 1, 1, 1, kStyleExtendedSel},
    {30, K::kRadio, "A", 3, 0, 1, 1, kStyleGroupStart | kStyleAutoRadio},
    {31, K::kRadio, "B", 3, 1, 1, 1, kStyleAutoRadio},
    {32, K::kRadio, "Program only", 4, 0, 1, 1, kStyleGroupStart},
    {33, K::kRadio, "Indicator", 4, 1, 1, 1, kStyleGroupStart | kStyleIndicator},
    {40, K::kButton, "&Los", 5, 0},
    {41, K::kButton, "&Anders", 5, 1},
    {34, K::kCheck, "C", 6, 0, 1, 1, kStyleAutoRadio},
};
constexpr GroupTemplate kGroups[] = {{"Gruppe", 0, 0, 1, 1, kControls}};
constexpr DialogTemplate kTemplate{77, "Probe", kGroups, 0};

// A sorted list with tab stops and multiple selection, for lines that carry more behind the tab
// than they show.
constexpr ControlTemplate kTabListControls[] = {
    {22, K::kList, "", 0, 0, 1, 1, kStyleSorted | kStyleMultiSel | kStyleTabStops},
};
constexpr GroupTemplate kTabListGroups[] = {{"", 0, 0, 1, 1, kTabListControls}};
constexpr DialogTemplate kTabListTemplate{79, "", kTabListGroups, 0};

// This dialog has a default button, so Enter in its edit field must lead to 50 and not to the
// plain OK command.
constexpr ControlTemplate kDefaultControls[] = {
    {10, K::kEdit, "", 0, 0},
    {50, K::kButton, "OK", 1, 0, 1, 1, kStyleDefault},
};
constexpr GroupTemplate kDefaultGroups[] = {{"", 0, 0, 1, 1, kDefaultControls}};
constexpr DialogTemplate kDefaultTemplate{78, "", kDefaultGroups, 0};

// A procedure that records what it receives and ends on button 40.
class RecordingDialog : public UiDialog {
 public:
  explicit RecordingDialog(const DialogTemplate& t = kTemplate) : UiDialog(t, nullptr) {}
  std::vector<std::pair<int, int>> commands;
  std::vector<int> ticks;

 protected:
  // Records before ending, so the click that closes the dialog is in the list too. The 123 is what
  // RunModal returns.
  void OnCommand(int id, int notification) override {
    commands.emplace_back(id, notification);
    if (id == 40) EndDialog(123);
  }
  void OnTimer(int id) override { ticks.push_back(id); }
};

class UiDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { TestApplication(); }
  // Answers are kept by dialog number outside the dialogs, so one left in place would run in a
  // later test and use that earlier test's dead local variables.
  void TearDown() override { ClearDialogAnswers(); }
};

TEST_F(UiDialogTest, ControlsAreFoundByIdAndCommandsCarryIdAndNotification) {
  RecordingDialog dialog;
  EXPECT_TRUE(dialog.HasItem(10));
  EXPECT_FALSE(dialog.HasItem(99));
  EXPECT_EQ(dialog.ItemText(11), "Wert");
  dialog.ClickItem(41);
  dialog.EnableItem(41, false);
  dialog.ClickItem(41);  // a disabled button does nothing
  dialog.ListAddString(20, "x");
  dialog.PickListLine(20, 0);
  dialog.DoubleClickListLine(20, 0);
  // Button 41 appears once, since its second click came while it was disabled. Adding the line to
  // list 20 left no entry.
  const std::vector<std::pair<int, int>> expected = {
      {41, kBnClicked}, {20, kLbnSelChange}, {20, kLbnDblClk}};
  EXPECT_EQ(dialog.commands, expected);
}

TEST_F(UiDialogTest, ModalRunAnsweredByNumberReturnsEndValue) {
  int answered = 0;
  // Registered under 77, the number of kTemplate, before RunModal is called. It runs while the
  // dialog is open, and its click on 40 is what ends the modal run.
  SetDialogAnswer(77, [&](UiDialog& open) {
    answered = open.Number();
    EXPECT_TRUE(open.isVisible());
    open.ClickItem(40);
  });
  RecordingDialog dialog;
  EXPECT_EQ(dialog.RunModal(), 123);
  EXPECT_EQ(answered, 77);
}

// A procedure that sets the focus itself while initialising: its dialog
// still runs, with that focus; one that ends the dialog there never shows.
class InitialisingDialog : public RecordingDialog {
 public:
  bool endAtInit = false;

 protected:
  // Returning false tells the dialog that the focus has been set here, so it keeps 41. After
  // EndDialog(9) the focus call still runs, but the dialog is not shown.
  bool OnInitDialog() override {
    if (endAtInit) EndDialog(9);
    SetFocusItem(41);
    return false;
  }
};

TEST_F(UiDialogTest, InitialisationSetsFocusOrEndsTheDialog) {
  // The value -1 means that the answer has not run; the second half of the test relies on it.
  int focusWhenOpen = -1;
  SetDialogAnswer(77, [&](UiDialog& open) {
    focusWhenOpen = open.FocusItem();
    open.ClickItem(40);
  });
  InitialisingDialog dialog;
  dialog.EnableItem(41, true);
  EXPECT_EQ(dialog.RunModal(), 123);
  EXPECT_EQ(focusWhenOpen, 41);

  focusWhenOpen = -1;
  InitialisingDialog ending;
  ending.endAtInit = true;
  EXPECT_EQ(ending.RunModal(), 9);
  // The answer was not called, so the dialog ended before it opened.
  EXPECT_EQ(focusWhenOpen, -1);
}

TEST_F(UiDialogTest, EscapeAndEnterBecomeCommands) {
  RecordingDialog dialog;
  dialog.show();
  dialog.SetFocusItem(10);
  Key(dialog.Item(10), Qt::Key_Escape);
  Key(dialog.Item(10), Qt::Key_Return);
  dialog.SetFocusItem(41);
  Key(dialog.Item(41), Qt::Key_Return);
  // Escape gives the cancel command. Enter gives the OK command from an edit field when there is
  // no default button, but on a focused button it gives that button's own id.
  const std::vector<std::pair<int, int>> expected = {{kIdCancel, 0}, {kIdOk, 0}, {41, 0}};
  EXPECT_EQ(dialog.commands, expected);
  EXPECT_FALSE(dialog.Ended());  // Escape alone ends nothing

  RecordingDialog withDefault(kDefaultTemplate);
  withDefault.show();
  withDefault.SetFocusItem(10);
  Key(withDefault.Item(10), Qt::Key_Return);
  // One command in all: the default button's id takes the place of kIdOk and is not sent in
  // addition to it.
  ASSERT_EQ(withDefault.commands.size(), 1u);
  EXPECT_EQ(withDefault.commands[0].first, 50);
}

TEST_F(UiDialogTest, SortedListIgnoresCaseAndKeepsNameBytes) {
  RecordingDialog dialog;
  for (const char* name : {"beta", "Alpha", "GAMMA", "alpha2", "[..]"})
    dialog.ListAddString(20, name);
  std::vector<std::string> lines;
  for (int i = 0; i < dialog.ListCount(20); ++i) lines.push_back(dialog.ListText(20, i));
  // "[..]" at the front fits a comparison in lower case, where "[" (0x5B) comes before "a" (0x61).
  // Folded to upper case it would follow "Z" (0x5A) and land at the end.
  EXPECT_EQ(lines, (std::vector<std::string>{"[..]", "Alpha", "alpha2", "beta", "GAMMA"}));
  // The search ignores case as well: "gamma" finds "GAMMA" in row 4.
  EXPECT_EQ(dialog.ListFindExact(20, "gamma"), 4);
  EXPECT_TRUE(dialog.commands.empty());  // the program's own changes notify nothing

  // A name that is not UTF-8 shows as Latin-1 and reads back as its bytes.
  const std::string latin1("caf\xe9.txt");
  // The row returned is the place the sorted list gave the line, not simply the last one.
  const int row = dialog.ListAddString(20, latin1);
  EXPECT_EQ(dialog.ListText(20, row), latin1);
  dialog.SetItemText(10, latin1);
  EXPECT_EQ(dialog.ItemText(10), latin1);
}

// ListText returns the stored bytes, including what stands behind a tab, so two lists compare
// equal only when the hidden parts match too.
std::vector<std::string> Lines(const UiDialog& dialog, int id) {
  std::vector<std::string> lines;
  for (int i = 0; i < dialog.ListCount(id); ++i) lines.push_back(dialog.ListText(id, i));
  return lines;
}

TEST_F(UiDialogTest, ManyLinesAtOnceLandWhereOneByOneWould) {
  // Repeated lines, lines differing in case, umlauts and a name that is not UTF-8 are mixed, so
  // that a different tie-break or a different fold in the batch path would show.
  const std::vector<std::string> first = {"m\t1", "B\t2", "b\t3", "z\t4"};
  const std::vector<std::string> second = {"b\t3",  "A\t5",      "M\t6",        "b\t7",
                                           "zz\t8", "B\t2",      "\xc3\xa4\t9", "\xc3\x84\t1",
                                           "a\t0",  "caf\xe9\t7"};
  RecordingDialog oneByOne(kTabListTemplate), batch(kTabListTemplate);
  for (const auto* lines : {&first, &second}) {
    for (const std::string& line : *lines) oneByOne.ListAddString(22, line);
  }
  batch.ListAddStrings(22, first);
  // The first batch sorts to B2, b3, m1, z4, so row 1 is the b3 line that is marked next.
  ASSERT_EQ(batch.ListText(22, 1), "b\t3");
  batch.ListSetSel(22, 1, true);
  batch.ListAddStrings(22, second);
  EXPECT_EQ(Lines(batch, 22), Lines(oneByOne, 22));
  // a0 A5 B2 B2 b3 b3 ...: the held b3 comes before the new one.
  EXPECT_EQ(batch.ListSelItems(22), std::vector<int>{4}) << "the marked line keeps its mark";
  EXPECT_TRUE(batch.commands.empty());

  // A line shows its text up to the tab; what stands behind it is kept.
  auto* list = qobject_cast<QListWidget*>(batch.Item(22));
  EXPECT_EQ(list->item(1)->text(), "A");
  EXPECT_EQ(batch.ListText(22, 1), "A\t5");
  // The search compares the whole stored line, tail included, and ignores case.
  EXPECT_EQ(batch.ListFindExact(22, "a\t5"), 1);
}

TEST_F(UiDialogTest, ExtendedSelectionAndEditLimit) {
  RecordingDialog dialog;
  for (const char* name : {"a", "b", "c"}) dialog.ListAddString(21, name);
  dialog.ListSetSel(21, 0, true);
  dialog.ListSetSel(21, 2, true);
  EXPECT_EQ(dialog.ListSelItems(21), (std::vector<int>{0, 2}));
  // Row -1 addresses the whole list, so this clears both marks.
  dialog.ListSetSel(21, -1, false);
  EXPECT_TRUE(dialog.ListSelItems(21).empty());

  // The user types at most the limit; the program may set more.
  dialog.show();
  dialog.SetFocusItem(10);
  Type(dialog.Item(10), QStringLiteral("ABCDEFGH"));
  // Eight characters are typed, and the limit of 5 drops the last three.
  EXPECT_EQ(dialog.ItemText(10), "ABCDE");
  dialog.SetItemText(10, "LONGERTEXT");
  auto* edit = qobject_cast<QLineEdit*>(dialog.Item(10));
  EXPECT_EQ(edit->text(), QStringLiteral("LONGERTEXT"));
  // Over the limit it can shrink but not grow.
  Key(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QStringLiteral("LONGERTEX"));
  Type(edit, QStringLiteral("XY"));
  // After one backspace the field holds 9 characters, still above the limit of 5, so X and Y are
  // refused. The long text must not be cut down to 5 either.
  EXPECT_EQ(dialog.ItemText(10), "LONGERTEX");
}

TEST_F(UiDialogTest, RadioButtonsChangeOnlyAsTheirStyleSays) {
  RecordingDialog dialog;
  dialog.show();
  dialog.ClickItem(30);
  EXPECT_TRUE(dialog.IsButtonChecked(30));
  dialog.ClickItem(31);
  EXPECT_TRUE(dialog.IsButtonChecked(31));
  // 30 and 31 are auto radio buttons of one group, so checking the second clears the first.
  EXPECT_FALSE(dialog.IsButtonChecked(30));
  EXPECT_FALSE(dialog.IsButtonChecked(32));  // another radio group

  // A program-only button reports the click but keeps its state.
  dialog.ClickItem(32);
  EXPECT_FALSE(dialog.IsButtonChecked(32));
  EXPECT_EQ(dialog.commands.back(), std::make_pair(32, 0));
  // The range goes by id and crosses the group border: 30 to 32 are covered, so 32 is checked and
  // 31 is cleared.
  dialog.CheckRadioButton(30, 32, 32);
  EXPECT_TRUE(dialog.IsButtonChecked(32));
  EXPECT_FALSE(dialog.IsButtonChecked(31));

  // The mouse on a program-only button gives its command; on an indicator
  // it gives nothing and changes nothing.
  dialog.commands.clear();
  MouseClick(dialog.Item(32));
  ASSERT_EQ(dialog.commands.size(), 1u);
  EXPECT_EQ(dialog.commands.back(), std::make_pair(32, 0));
  dialog.commands.clear();
  MouseClick(dialog.Item(33));
  EXPECT_TRUE(dialog.commands.empty());
  EXPECT_FALSE(dialog.IsButtonChecked(33));
  // An indicator cannot take the focus, so the keyboard does not reach it either.
  EXPECT_EQ(dialog.Item(33)->focusPolicy(), Qt::NoFocus);
}

// A control as wide as its column takes a click on its blank right part as
// well, as the window system's buttons do and as the place the
// accessibility bridge reports for it promises.
TEST_F(UiDialogTest, AClickBesideTheTextOfARadioButtonOrCheckBoxHitsIt) {
  RecordingDialog dialog;
  dialog.show();
  for (int id : {30, 34}) {
    QWidget* button = dialog.Item(id);
    // Makes sure there is a blank part to hit. With the button more than 4 pixels wider than its
    // text needs, the point 3 pixels from the right edge lies beyond the text.
    ASSERT_GT(button->width(), button->sizeHint().width() + 4) << id;
    MouseClick(button, QPointF(button->width() - 3, button->height() / 2.0));
    EXPECT_TRUE(dialog.IsButtonChecked(id)) << id;
  }
  dialog.commands.clear();
  QWidget* indicator = dialog.Item(33);
  // The wider click area must not make an indicator answer.
  MouseClick(indicator, QPointF(indicator->width() - 3, indicator->height() / 2.0));
  EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(UiDialogTest, ArrowKeysChooseWithinTheRadioGroup) {
  RecordingDialog dialog;
  dialog.show();
  dialog.SetFocusItem(30);
  // The arrow key does three things at once: it checks the neighbour, moves the focus to it and
  // sends its command.
  Key(dialog.Item(30), Qt::Key_Right);
  EXPECT_TRUE(dialog.IsButtonChecked(31));
  EXPECT_FALSE(dialog.IsButtonChecked(30));
  EXPECT_EQ(dialog.FocusItem(), 31);
  EXPECT_EQ(dialog.commands.back(), std::make_pair(31, 0));
  Key(dialog.Item(31), Qt::Key_Down);  // round to the first again
  EXPECT_TRUE(dialog.IsButtonChecked(30));
  // Alone in its group: nothing.
  dialog.commands.clear();
  dialog.SetFocusItem(32);
  Key(dialog.Item(32), Qt::Key_Down);
  EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(UiDialogTest, ARadioGroupIsOneTabStopAtItsCheckedButton) {
  RecordingDialog dialog;
  // Tab stops at widgets with the StrongFocus policy. The dialog has to move that policy along
  // when another button of the group is checked.
  auto tabStop = [&](int id) { return dialog.Item(id)->focusPolicy() == Qt::StrongFocus; };
  EXPECT_TRUE(tabStop(30));  // none checked: the first
  EXPECT_FALSE(tabStop(31));
  dialog.CheckRadioButton(30, 31, 31);
  EXPECT_FALSE(tabStop(30));
  EXPECT_TRUE(tabStop(31));
  dialog.show();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // List 21 comes right before the radio group, so one Tab must skip 30 and reach the checked 31.
  dialog.SetFocusItem(21);
  QApplication::sendEvent(dialog.Item(21), &tab);
  EXPECT_EQ(dialog.FocusItem(), 31);
}

TEST_F(UiDialogTest, EditFieldsReportFocusAndTyping) {
  RecordingDialog dialog;
  dialog.show();
  dialog.activateWindow();
  // The focus events are sent by hand, so the notifications do not depend on the desktop giving
  // the window the focus.
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(dialog.Item(10), &in);
  Type(dialog.Item(10), QStringLiteral("A"));
  dialog.SetItemText(10, "B");  // the program's own text: no notification
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(dialog.Item(10), &out);
  // One change is expected: the typed "A" counts, and the text set by the program does not.
  const std::vector<std::pair<int, int>> expected = {
      {10, kEnSetFocus}, {10, kEnChange}, {10, kEnKillFocus}};
  EXPECT_EQ(dialog.commands, expected);
}

TEST_F(UiDialogTest, TimersTickUntilKilled) {
  RecordingDialog dialog;
  dialog.SetTimer(5, 1);
  // Ends as soon as two ticks have arrived; 2000 ms is just the upper bound for a slow machine.
  WaitFor([&] { return dialog.ticks.size() >= 2; }, 2000);
  dialog.KillTimer(5);
  // Counted after the timer is killed. The next wait has a condition that does not come true, so
  // it handles events for the full 20 ms, enough for a live timer to tick again.
  const auto seen = dialog.ticks.size();
  WaitFor([] { return false; }, 20);
  EXPECT_GE(seen, 2u);
  EXPECT_EQ(dialog.ticks.size(), seen);
}

TEST_F(UiDialogTest, PumpEventsStopsWhenAsked) {
  int delivered = 0;
  // A zero timer is due at once but fires only when events are handled, so the counter shows
  // whether PumpEvents delivered anything.
  QTimer::singleShot(0, [&] { ++delivered; });
  // The stop condition is asked before the first event, so the pending timer is left waiting for
  // the next call.
  PumpEvents([] { return true; });
  EXPECT_EQ(delivered, 0);
  PumpEvents([] { return false; });
  EXPECT_EQ(delivered, 1);
}

TEST_F(UiDialogTest, F1AsksForTheDialogsHelpContext) {
  constexpr DialogTemplate withHelp{79, "Hilfe", kGroups, 116};
  std::vector<int> asked;
  SetHelpHandler([&](int context) { asked.push_back(context); });
  RecordingDialog dialog(withHelp);
  auto* f1 = dialog.findChild<QShortcut*>();
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
  // Emitted directly, so the test needs no active window and no real key press.
  emit f1->activated();
  EXPECT_EQ(asked, std::vector<int>{116});
  // A dialog without a context has no F1 of its own.
  RecordingDialog without;
  EXPECT_EQ(without.findChild<QShortcut*>(), nullptr);
  // The handler outlives the dialogs and refers to the local vector, so it is taken away before
  // that goes out of scope.
  SetHelpHandler(nullptr);
}

TEST(Charset, InvalidBytesShowAsLatin1) {
  // The literal is split because a hex escape takes in as many hex digits as follow: "\x9fe" would
  // be read as one escape. The same holds for "\xff" before "b" below.
  EXPECT_EQ(ToDisplay("Gr\xc3\xb6\xc3\x9f"
                      "e"),
            QString::fromUtf8("Größe"));
  // One invalid byte turns the whole text to Latin-1, so each byte becomes one character and none
  // is lost.
  EXPECT_EQ(ToDisplay("a\xff"
                      "b"),
            QString::fromLatin1("a\xff"
                                "b"));
  // An overlong form and a cut sequence are not UTF-8 either.
  EXPECT_EQ(ToDisplay("\xc0\xaf"), QString::fromLatin1("\xc0\xaf"));
  // 0xE2 opens a sequence of three bytes and just two are there, so the text falls back to Latin-1
  // instead of losing its end.
  EXPECT_EQ(ToDisplay("x\xe2\x82"), QString::fromLatin1("x\xe2\x82"));
}

}  // namespace
