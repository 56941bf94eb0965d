#include "kvx32/dialogs/status_dialog.h"

#include <QLabel>
#include <algorithm>

#include "kvx32/base/operation_flags.h"
#include "kvx32/base/report_error.h"
#include "kvx32/dialogs/gauge.h"
#include "kvx32/dialogs/status_pictures.h"
#include "kvx32/engines/run_operation.h"
#include "kvx32/messages/dialog_overwrite_prompt.h"
#include "kvx32/messages/message_dialogs.h"
#include "kvx32/messages/pump_messages.h"
#include "platform/ui/charset.h"
#include "platform/ui/ui_services.h"
#include "resources/dialogs/status_ids.h"
#include "resources/dialogs/templates.h"
#include "resources/strings/string_ids.h"
#include "select/display_line.h"

namespace {

using namespace status_ids;

// Products of a byte count and a factor are formed in 128 bits.
__extension__ typedef __int128 Wide;

constexpr int kStartTimer = 1;
constexpr int kStartDelayMs = 500;

GAUGEWNDPROC* Gauge(const UiDialog& dialog, int id) {
  return dynamic_cast<GAUGEWNDPROC*>(dialog.Item(id));
}

}  // namespace

std::int64_t Percent(std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return 100;
  // A DES member stores whole blocks: its stored bytes may pass its size.
  return std::clamp<std::int64_t>(static_cast<std::int64_t>(static_cast<Wide>(part) * 100 / whole),
                                  0, 100);
}

STATUSDLGPROC::STATUSDLGPROC(QWidget* parent, const OperationRequest& request)
    : UiDialog(kDialog7Status, parent), request_(request) {
  SetItemShortener(kArchive, ShortenPath);
  engine_ = [](STATUSDLGPROC& dialog) { dialog.RunEngine(); };
}

bool STATUSDLGPROC::OnInitDialog() {
  for (int i = 0; i < kStatusPictureCount; ++i) pictures_[i] = StatusPicture(i);
  leftFrame_ = 0;
  rightFrame_ = 3;
  ShowPictures(pictures_[leftFrame_], pictures_[rightFrame_]);
  EnableItem(kClose, false);
  EnableItem(kCancel, true);
  times_.StartOperation();
  timesShownAt_ = times_.Current();
  if (auto* gauge = Gauge(*this, kGaugeFile)) {
    gauge->Message(kGaugeSetBackColor, Rgb(192, 192, 192));
    gauge->Message(kGaugeSetBarColor, Rgb(255, 0, 0));
  }
  if (auto* gauge = Gauge(*this, kGaugeTotal)) {
    gauge->Message(kGaugeSetBackColor, Rgb(192, 192, 192));
  }
  SetTimer(kStartTimer, kStartDelayMs);
  ::SetErrorsOccurred(false);
  return true;
}

void STATUSDLGPROC::OnTimer(int timerId) {
  if (timerId != kStartTimer) return;
  KillTimer(kStartTimer);
  // The engine runs outside the timer's handling, so that timers (and the
  // test answers of the dialogs it opens) still fire while it works.
  QMetaObject::invokeMethod(
      this, [this] { RunOperation(); }, Qt::QueuedConnection);
}

void STATUSDLGPROC::OnCommand(int id, int notification) {
  (void)notification;
  switch (id) {
    case kAnimationStep:
      AnimationStep();
      break;
    case kFinished: {
      const auto text = LoadStringOrReport(::ErrorsOccurred() ? string_ids::kErrorsOccurred
                                                              : string_ids::kSucceeded);
      if (!text) {
        ::SetCancelRequested(true);
        break;
      }
      SetItemText(kPhase, *text);
      // The check mark only for a run without errors; errors get the cross.
      const bool errors = ::ErrorsOccurred();
      ShowPictures(pictures_[6], pictures_[errors ? 8 : 7]);
      NamePictures(string_ids::kPictureLocked,
                   errors ? string_ids::kPictureCrossRight : string_ids::kPictureCheck);
      break;
    }
    case kCancelled: {
      const auto text = LoadStringOrReport(string_ids::kCancelled);
      if (!text) break;
      SetItemText(kPhase, *text);
      ShowPictures(pictures_[8], pictures_[8]);
      NamePictures(string_ids::kPictureCrossLeft, string_ids::kPictureCrossRight);
      break;
    }
    case kCancel:
      // Escape and the window's close button: the cancel question while the
      // engine runs, closing once the outcome is shown.
      if (running_) ConfirmCancel();
      if (finished_) Close();
      break;
    case kClose:
      if (finished_) Close();
      break;
    default:
      break;
  }
}

void STATUSDLGPROC::RunOperation() {
  switch (request_.kind) {
    case OperationKind::kEncrypt:
      SetItemText(kArchive, request_.archivePath);
      ShowMethod(request_.method);
      break;
    case OperationKind::kDecrypt:
      SetItemText(kArchive, request_.archivePath);
      break;
    case OperationKind::kWipe:
      for (int id : {kXor, kDes1, kDes2, kDes3}) EnableItem(id, false);
      break;
  }
  update();
  {
    WaitCursor wait;
    ::SetCancelRequested(false);
    running_ = true;
    // The times count from the engine's start, not from the dialog's.
    times_.StartOperation();
    timesShownAt_ = times_.Current();
    engine_(*this);
    running_ = false;
  }
  // What the user pressed while the engine could not serve it (an
  // encryption's final flush and naming, past which nothing is left to
  // cancel) meets a disabled Cancel button: it neither makes what was done a
  // cancel nor closes the outcome unread.
  EnableItem(kCancel, false);
  PumpEvents(nullptr);
  ShowFigures(true);
  Command(::CancelRequested() ? kCancelled : kFinished);
  // The cancel button goes; the close button takes its place.
  if (QWidget* cancel = Item(kCancel)) cancel->hide();
  EnableItem(kClose, true);
  SetFocusItem(kClose);
  finished_ = true;
  update();
}

void STATUSDLGPROC::RunEngine() {
  DialogOverwritePrompt overwrite(this);
  DialogQuestions questions(this);
  EnginePeers peers{*this, questions, &overwrite};
  ::RunOperation(request_, peers);
}

bool STATUSDLGPROC::Report(std::int64_t total, std::int64_t remaining, std::int64_t doneTotal,
                           std::int64_t fileSize, std::int64_t fileDone) {
  figures_ = {total, remaining, doneTotal, fileSize, fileDone};
  // By elapsed time, not by count: the DES transforms report every few
  // kilobytes, far more often than anyone can read or click.
  const Clock::time_point now = times_.Current();
  if (!refreshed_ || now - lastRefresh_ >= kRefresh) {
    refreshed_ = true;
    lastRefresh_ = now;
    ShowFigures();
    PumpMessages();
  }
  return ::CancelRequested();
}

void STATUSDLGPROC::ShowFigures(bool final) {
  const Figures& f = figures_;
  SetItemText(kBytesLeft, f.remaining < 1 ? std::string("0") : std::to_string(f.remaining));
  SetItemText(kDoneFile, std::to_string(f.fileDone));
  SetItemText(kDoneTotal, std::to_string(f.done));
  const std::int64_t totalPercent = Percent(f.done, f.total);
  SetItemText(kPercentTotal, std::to_string(totalPercent));
  if (auto* gauge = Gauge(*this, kGaugeTotal)) {
    gauge->Message(kGaugeSetPosition, static_cast<std::uint32_t>(totalPercent));
  }
  const std::int64_t filePercent = Percent(f.fileDone, f.fileSize);
  SetItemText(kPercentFile, std::to_string(filePercent));
  if (auto* gauge = Gauge(*this, kGaugeFile)) {
    gauge->Message(kGaugeSetPosition, static_cast<std::uint32_t>(filePercent));
  }
  AnimationStep();

  // The times change a few times a second, and once more at the end, so
  // that a run of under a second shows its rates too.
  const StatusTimes::Clock::time_point now = times_.Current();
  if (!final && now - timesShownAt_ < kTimesRefresh) return;
  timesShownAt_ = now;
  ShowTimes(times_.OfOperation(f.total, f.done), kElapsedTotal, kRateTotal, kLeftTotal);
  ShowTimes(times_.OfFile(f.fileSize, f.fileDone), kElapsedFile, kRateFile, kLeftFile);
}

void STATUSDLGPROC::ShowTimes(const StatusTimes::Figures& times, int elapsedId, int rateId,
                              int leftId) {
  SetItemText(elapsedId, std::to_string(times.elapsedSeconds));
  SetItemText(rateId, std::to_string(times.bytesPerSecond));
  SetItemText(leftId, std::to_string(times.leftSeconds));
}

void STATUSDLGPROC::Pump() { PumpMessages(); }

void STATUSDLGPROC::SetPhase(std::string_view text) { SetItemText(kPhase, text); }

void STATUSDLGPROC::SetCurrentFile(std::string_view text) { SetItemText(kCurrentFile, text); }

void STATUSDLGPROC::SetFilesToProcess(unsigned count) {
  SetItemText(kFilesLeft, std::to_string(count));
}

void STATUSDLGPROC::ShowMethod(CipherMethod method) {
  int id = kXor;
  if (method == CipherMethod::kDes1) id = kDes1;
  if (method == CipherMethod::kDes2) id = kDes2;
  if (method == CipherMethod::kDes3) id = kDes3;
  for (int button : {kXor, kDes1, kDes2, kDes3}) CheckButton(button, button == id);
}

void STATUSDLGPROC::StartFile() { times_.StartFile(); }

// Without the leading :: the call would find this member again and recurse without end.
bool STATUSDLGPROC::CancelRequested() const { return ::CancelRequested(); }

void STATUSDLGPROC::SetCancelRequested(bool requested) { ::SetCancelRequested(requested); }

void STATUSDLGPROC::SetErrorsOccurred(bool occurred) { ::SetErrorsOccurred(occurred); }

// An engine's question: its time is not the operation's.
void STATUSDLGPROC::Suspend() {
  times_.Pause();
  setEnabled(false);
}

void STATUSDLGPROC::Resume() {
  times_.Resume();
  setEnabled(true);
  update();
}

void STATUSDLGPROC::ShowPictures(const QPixmap& left, const QPixmap& right) {
  if (auto* label = dynamic_cast<QLabel*>(Item(kPictureLeft))) label->setPixmap(left);
  if (auto* label = dynamic_cast<QLabel*>(Item(kPictureRight))) label->setPixmap(right);
}

void STATUSDLGPROC::NamePictures(int leftText, int rightText) {
  const auto name = [](int stringId) {
    return ToDisplay(LoadStringOrReport(stringId).value_or(""));
  };
  if (QWidget* picture = Item(kPictureLeft)) picture->setAccessibleName(name(leftText));
  if (QWidget* picture = Item(kPictureRight)) picture->setAccessibleName(name(rightText));
}

void STATUSDLGPROC::AnimationStep() {
  // Wraps from frame 5 to 0: left 2 and right 5 become 3 and 0.
  leftFrame_ = (leftFrame_ + 1) % 6;
  rightFrame_ = (rightFrame_ + 1) % 6;
  ShowPictures(pictures_[leftFrame_], pictures_[rightFrame_]);
}

void STATUSDLGPROC::ConfirmCancel() {
  const auto text = LoadStringOrReport(string_ids::kConfirmCancel);
  if (!text) {
    ::SetCancelRequested(true);
    return;
  }
  // The time the user takes to answer is not the operation's.
  times_.Pause();
  const bool cancel = ShowWarning(*text, this) == kWarningYes;
  times_.Resume();
  if (cancel) ::SetCancelRequested(true);
  update();
}

void STATUSDLGPROC::Close() {
  for (QPixmap& picture : pictures_) picture = QPixmap();
  EndDialog(0);
}
