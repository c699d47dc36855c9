# Sources of src/scores (paths relative to src/).
