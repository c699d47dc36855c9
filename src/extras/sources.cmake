# Sources of src/extras (paths relative to src/).
