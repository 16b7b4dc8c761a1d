"""Bodies that are not creatures: the effects of a fight, the celebrations, and the guide."""
