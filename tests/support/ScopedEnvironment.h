/*
 * Overrides environment variables in the constructor and puts the former values back in the
 * destructor.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>

// Sets environment variables for one test and restores them after it; an
// empty optional unsets the variable.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values)
    {
        for (const auto& [name, value] : values) {
            // The old value is saved before it is overwritten, with nullopt for a variable that
            // was not set, so that restoring unsets it again instead of leaving it empty. Name
            // each variable only once, or the second save would record the first override.
            saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            set(name, value);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_)
            set(name.c_str(), value);
    }

private:
    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    std::map<std::string, std::optional<QByteArray>> saved_;
};
