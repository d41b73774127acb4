#pragma once
// A plain (non-component) value of which the program keeps one, made with its
// parameterless constructor on first access.
template <class T> class Singleton {
public:
    static T* Instance() {
        static T value;
        return &value;
    }
    static T* instance() { return Instance(); }
};
