#pragma once

#include <QHash>

#include <memory>
#include <typeindex>

// Instances looked up by type. Registering a type that is already registered keeps the first
// instance (and drops the new one).
class InstanceRegistry {
public:
    template <class T> static T* put(std::unique_ptr<T> instance)
    {
        auto& slot = map()[std::type_index(typeid(T))];
        if (!slot)
            slot = std::shared_ptr<void>(std::move(instance));
        return static_cast<T*>(slot.get());
    }

    // nullptr when nothing of that type is registered.
    template <class T> static T* find()
    {
        auto it = map().constFind(std::type_index(typeid(T)));
        return it == map().constEnd() ? nullptr : static_cast<T*>(it->get());
    }

    template <class T> static bool isRegistered() { return find<T>() != nullptr; }

    template <class T> static bool remove() { return map().remove(std::type_index(typeid(T))) > 0; }

    // An instance that its owner keeps (a page's own controller), registered in place of any other of
    // its type; the registry never deletes it. The owner takes it out with removeIf before it goes.
    template <class T> static T* putUnowned(T* instance) {
        map()[std::type_index(typeid(T))] = std::shared_ptr<void>(instance, [](void*) {});
        return instance;
    }

    // Removes the registration only while it is instance, so a newer one stays.
    template <class T> static bool removeIf(const T* instance) {
        return instance && find<T>() == instance && remove<T>();
    }

    // Tests and shutdown: drop every instance.
    static void clear() { map().clear(); }

private:
    static QHash<std::type_index, std::shared_ptr<void>>& map()
    {
        static QHash<std::type_index, std::shared_ptr<void>> instances;
        return instances;
    }
};
