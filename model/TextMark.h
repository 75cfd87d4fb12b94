#pragma once

// Marks a text for Qt's lupdate, which files it under its context for the
// translators; the model takes the text as it stands. Qt's own headers define
// the same mark, so only the model's sources include this header.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
