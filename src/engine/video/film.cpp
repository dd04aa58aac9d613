#include "engine/video/film.h"

namespace Engine {

void Film::Describe(Type<Film>& type) { type.Field("seconds", &Film::seconds); }
ENGINE_REGISTER(Film);

}  // namespace Engine
