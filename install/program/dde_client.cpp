#include "install/program/dde_client.h"

#include "platform/progman/program_manager.h"

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  }
  return true;
}

}  // namespace

bool DdeClient::Initiate(std::string_view application, std::string_view topic) {
  // The Program Manager is the one server there is, and it always answers.
  if (SameNoCase(application, "PROGMAN") && SameNoCase(topic, "PROGMAN"))
    partner_ = &CurrentProgramManager();
  return partner_ != nullptr;
}

bool DdeClient::Execute(std::string_view command) {
  return partner_ != nullptr && partner_->Execute(command);
}
