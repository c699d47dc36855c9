# Sources of src/data (paths relative to src/).
