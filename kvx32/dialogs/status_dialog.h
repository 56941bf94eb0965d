#pragma once
#include <QPixmap>
#include <chrono>
#include <cstdint>
#include <functional>

#include "kvx32/dialogs/status_times.h"
#include "kvx32/engines/operation_request.h"
#include "kvx32/engines/progress_sink.h"
#include "platform/ui/ui_dialog.h"

// Dialog 7, "Status Information": runs the engine that its request names
// half a second after it shows, shows its progress, lets the user
// cancel and shows the outcome until the user closes it. It is the
// engines' ProgressSink.
class STATUSDLGPROC : public UiDialog, public ProgressSink {
 public:
  // request must outlive the dialog.
  STATUSDLGPROC(QWidget* parent, const OperationRequest& request);

  // ProgressSink. Figures and gauges are redrawn, and waiting events handed
  // on, at most every kRefresh of elapsed time (and at the first report),
  // so that the engine's frequent reports cost it nothing; the time fields
  // change every kTimesRefresh, and once more when the engine has ended.
  bool Report(std::int64_t total, std::int64_t remaining, std::int64_t doneTotal,
              std::int64_t fileSize, std::int64_t fileDone) override;
  void Pump() override;
  void SetPhase(std::string_view text) override;
  void SetCurrentFile(std::string_view text) override;
  void SetFilesToProcess(unsigned count) override;
  void ShowMethod(CipherMethod method) override;
  void StartFile() override;
  bool CancelRequested() const override;
  void SetCancelRequested(bool requested) override;
  void SetErrorsOccurred(bool occurred) override;
  void Suspend() override;
  void Resume() override;

  static constexpr std::chrono::milliseconds kRefresh{50};
  static constexpr std::chrono::milliseconds kTimesRefresh{250};
  // The clock the time figures are read from (tests put their own in).
  void SetClock(StatusTimes::Now now) { times_.SetClock(std::move(now)); }

  // What the dialog runs (tests put their own in). The default runs the
  // program's engine that the request names.
  using Engine = std::function<void(STATUSDLGPROC&)>;
  void SetEngine(Engine engine) { engine_ = std::move(engine); }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notification) override;
  void OnTimer(int timerId) override;

 private:
  using Clock = StatusTimes::Clock;
  void RunOperation();
  void RunEngine();
  // The figures; the times only every kTimesRefresh, or when final.
  void ShowFigures(bool final = false);
  void ShowTimes(const StatusTimes::Figures& times, int elapsedId, int rateId, int leftId);
  void ShowPictures(const QPixmap& left, const QPixmap& right);
  // The pictures' names for the accessibility bridge, by what they show:
  // the string-table texts kPictureLocked to kPictureCrossRight.
  void NamePictures(int leftText, int rightText);
  void AnimationStep();
  void ConfirmCancel();
  void Close();

  QPixmap pictures_[9];  // 100 to 105 the animation, 106 and 107 success, 108 cancel
  unsigned leftFrame_ = 0, rightFrame_ = 3;
  Clock::time_point lastRefresh_;
  StatusTimes times_;
  StatusTimes::Clock::time_point timesShownAt_;
  bool refreshed_ = false;
  bool running_ = false;
  bool finished_ = false;  // the outcome is shown
  const OperationRequest& request_;
  Engine engine_;
  struct Figures {
    std::int64_t total = 0, remaining = 0, done = 0, fileSize = 0, fileDone = 0;
  } figures_;
};

// The percentage of part in whole without overflow; 100 when whole is 0.
std::int64_t Percent(std::int64_t part, std::int64_t whole);
