#pragma once
#include <QIcon>

// The program's icon "KVX32": a padlock, drawn at the sizes asked for.
QIcon ProgramIcon();
