#include "fonts/FontConfiguration.h"

// Qt takes fonts from the platform's own font system here, not fontconfig.
void useProgramFontConfiguration() {}
