#pragma once
#include <string>
#include <string_view>

class ProgramManager;

// The installer's DDE client: one conversation at a time with the server
// that answers an application and topic.
class DdeClient {
 public:
  // Starts a conversation; false when nobody answers.
  bool Initiate(std::string_view application, std::string_view topic);
  bool Connected() const { return partner_ != nullptr; }
  // Sends an execute string and waits for the acknowledgement: true when
  // it is positive.
  bool Execute(std::string_view command);
  void Terminate() { partner_ = nullptr; }

 private:
  ProgramManager* partner_ = nullptr;
};
