# Sources of src/saved (paths relative to src/).
