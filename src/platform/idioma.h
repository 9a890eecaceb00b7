#pragma once
// The language flag of the whole run and the helper that picks a text in the
// current language at the moment it is shown.
#include <QString>

namespace plat {

// True = English, False = Spanish. Written only by the shell.
inline bool IdiomaIngles = false;

inline QString L(const QString& es, const QString& en) { return IdiomaIngles ? en : es; }
inline QString L(const char* es, const char* en) {
    return IdiomaIngles ? QString::fromUtf8(en) : QString::fromUtf8(es);
}

} // namespace plat
