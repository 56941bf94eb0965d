#pragma once
#include <string_view>

#include "kvx32/engines/archive_operation.h"

// The Encrypt operation of RunArchiveOperation.
int EncryptToArchive(std::string_view archivePath, const FileTable& table, ArchiveContext& context);
