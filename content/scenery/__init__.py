"""The large painted backdrops: battle stages, the campaign and tower maps, the care screens and the loading page."""
