"""The features that creatures are put together from. Each is a function of a Look that returns art facing left."""
