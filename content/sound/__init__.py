"""Music and sound effects: notes played on a General MIDI soundfont, mixed with noises made from arithmetic."""
