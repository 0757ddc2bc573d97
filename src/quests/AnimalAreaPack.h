#pragma once

/// The quest pack of one animal area of the town.
class AnimalAreaPack {};
