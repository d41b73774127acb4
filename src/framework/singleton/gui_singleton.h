#pragma once
// The view framework's plain singleton: one value of T, made when first used.
namespace GFramework::GUI {

template <class T> class Singleton {
public:
    static T* instance() {
        static T value;
        return &value;
    }
};

}  // namespace GFramework::GUI
