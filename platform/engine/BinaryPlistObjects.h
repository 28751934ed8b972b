// Binary property lists as engine objects, for the file utilities'
// dictionary and array readers.
//
// Threads: the objects are the rendering thread's, so call it there.
#pragma once

#include <cstddef>

#include "host/engine/Object.h"
#include "platform/engine/BinaryPlistReader.h"

// The list's root as an autoreleased engine::Dictionary (keys std::string) or
// engine::Array, whose scalars are engine::String objects; null when the
// bytes are no valid binary property list.
engine::Object* objectFromBinaryPlist(const unsigned char* data, size_t size);

// The engine objects of a parsed list, autoreleased. An object that several
// containers reference is one engine object, retained by each of them.
engine::Object* objectFromPlistDocument(const PlistDocument& document);
