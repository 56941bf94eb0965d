#include "install/program/dde_client.h"

#include "base/ascii_case.h"
#include "platform/progman/program_manager.h"

bool DdeClient::Initiate(std::string_view application, std::string_view topic) {
  // The Program Manager is the one server there is, and it always answers.
  if (SameTextIgnoringCase(application, "PROGMAN") && SameTextIgnoringCase(topic, "PROGMAN"))
    partner_ = &CurrentProgramManager();
  return partner_ != nullptr;
}

bool DdeClient::Execute(std::string_view command) {
  return partner_ != nullptr && partner_->Execute(command);
}
