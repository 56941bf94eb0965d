#pragma once
#include <pthread.h>

#include <cstddef>
#include <cstdint>

// Helper threads for one transform call: a job over a range of units is cut
// into pieces that the calling thread and the helpers take in turn, and Run
// returns when every piece is done. The helpers start with the first job
// large enough to share and end with the object. Builds for size start the
// helpers for each job and give each one fixed share.
//
// Plain POSIX threads, so that the self-decrypting stub needs nothing beyond
// the C library.
class BlockWorkers {
 public:
  using Job = void (*)(void* context, std::size_t begin, std::size_t end);
  // The most pieces a job is cut into: room for a value per piece.
  static constexpr int kMaxPieces = 4096;

  // Up to threads threads in all (0: as many as this process may use).
  explicit BlockWorkers(int threads = 0);
  ~BlockWorkers();
  BlockWorkers(const BlockWorkers&) = delete;
  BlockWorkers& operator=(const BlockWorkers&) = delete;

  // Runs job on [0, count), in pieces that are whole multiples of grain
  // (except the last) and at least minShare units long.
  void Run(std::size_t count, std::size_t grain, std::size_t minShare, Job job, void* context);
  // While a job runs: the units of each piece but the last, so that a piece
  // beginning at begin is piece begin / pieceUnits().
  std::size_t pieceUnits() const { return shareUnits_; }

 private:
  static void* HelperMain(void* arg);
  bool StartHelpers();
  void PlanShares(std::size_t count, std::size_t grain, std::size_t minShare, int threads);
  void RunShare(int index);
  void TakePieces(unsigned job);

  int wanted_;
  int helpers_ = 0;
  bool started_ = false;
  struct Helper {
    BlockWorkers* workers;
    int index;            // takes share index + 1
    unsigned generation;  // the last job before it started
  };
  pthread_t threads_[63];
  Helper helperArgs_[63];
  pthread_mutex_t mutex_ = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t wake_ = PTHREAD_COND_INITIALIZER;
  pthread_cond_t done_ = PTHREAD_COND_INITIALIZER;
  // The job in hand, read by the helpers under the mutex.
  unsigned generation_ = 0;
  bool stopping_ = false;
  int shares_ = 0;
  std::uint64_t ticket_ = 0;  // see TakePieces
  int piecesDone_ = 0;        // of the job in hand, counted atomically
  std::size_t count_ = 0, shareUnits_ = 0;
  Job job_ = nullptr;
  void* context_ = nullptr;
};

// pthread_create with every signal blocked in the new thread, so that
// Ctrl+Break and the other signals of the programs always reach the main
// thread, where their handlers and the sections that hold them off run.
int CreateQuietThread(pthread_t* thread, void* (*start)(void*), void* arg);

// Threads of the transforms (0: as many as this process may use, the
// default). Tests set 1 to compare threaded output with one thread's.
void SetTransformThreads(int threads);
int TransformThreads();
