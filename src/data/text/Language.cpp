#include "data/text/Language.h"

void Language::ChangeTableLanguage() {}
