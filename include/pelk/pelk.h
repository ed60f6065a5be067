// The whole exported interface of the media catalog binding.
#pragma once

#include <pelk/EnumerationMarshallers.h>
#include <pelk/Enumerations.h>
#include <pelk/ImplPtr.h>
#include <pelk/ListMarshallers.h>
#include <pelk/Lists.h>
#include <pelk/ToString.h>
